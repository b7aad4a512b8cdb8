/*
 * Gives a control its screen-reader name by subclassing the window and answering WM_GETOBJECT for
 * its client object. The answer is a wrapper round the standard accessible object that replaces
 * the name and forwards the other questions. The subclass owns a heap copy of the name until
 * WM_NCDESTROY. Each request gets its own wrapper with its own copy, so a client may hold one
 * after the heap copy is freed.
 */
#include "win32/controls/accessible_name.h"

#include <commctrl.h>
#include <oleacc.h>

namespace antenna::win32 {

namespace {

// Identifies the subclass together with the procedure's address, so installing and removing must
// use the same value.
constexpr UINT_PTR kAccessibleSubclass = 2;

// The buffer has one place more than the length for the terminating null; the second resize cuts
// the text to what was really copied. A window without text gives an empty string.
std::wstring currentText(HWND window) {
  const int length = GetWindowTextLengthW(window);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), length + 1)));
  return text;
}

// The control's standard accessible object with the name replaced; every
// other question goes to the standard object. The interface is named by
// __uuidof(IAccessible), never IID_IAccessible: MinGW's oleacc import library
// defines that symbol too, as an import thunk, and a link that takes it reads
// the thunk's code as the interface id.
class NamedAccessible final : public IAccessible {
 public:
  // Takes over the caller's reference to inner without an AddRef; the last Release gives it back.
  // The name is copied.
  NamedAccessible(IAccessible* inner, HWND window, const std::optional<std::wstring>& name)
      : inner_(inner), window_(window), name_(name) {}

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    // Only these three interfaces are answered by the wrapper. Any other request is refused and
    // not passed to inner, whose pointer would lead the client past the replaced name.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
      *out = static_cast<IAccessible*>(this);
      // The pointer handed out carries a reference that the client must release.
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
  ULONG STDMETHODCALLTYPE Release() override {
    // Kept in a local because the member is gone after delete this.
    const ULONG left = InterlockedDecrement(&references_);
    if (left == 0) {
      inner_->Release();
      delete this;
    }
    return left;
  }

  // IDispatch
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    return inner_->GetTypeInfoCount(count);
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
    return inner_->GetTypeInfo(index, locale, info);
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID iid, LPOLESTR* names, UINT count, LCID locale,
                                          DISPID* ids) override {
    return inner_->GetIDsOfNames(iid, names, count, locale, ids);
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID iid, LCID locale, WORD flags,
                                   DISPPARAMS* params, VARIANT* result, EXCEPINFO* exception,
                                   UINT* argument) override {
    return inner_->Invoke(id, iid, locale, flags, params, result, exception, argument);
  }

  // IAccessible: the name is ours.
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (name == nullptr) return E_POINTER;
    // Only the control itself is renamed; a child element keeps the name the standard object gives
    // it.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF) return inner_->get_accName(child, name);
    // Without a given name the text is read at each request, so a changed caption is reported as
    // it now stands. A given but empty name counts as given and does not fall back to the text.
    const std::wstring text = name_ ? *name_ : currentText(window_);
    *name = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // Empty text still yields a non-null BSTR, so null here means that the allocation failed.
    return *name != nullptr ? S_OK : E_OUTOFMEMORY;
  }
  // From here on the members pass their arguments on unchanged and return the standard object's
  // result, failures included.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    return inner_->get_accParent(parent);
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    return inner_->get_accChildCount(count);
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
    return inner_->get_accChild(child, out);
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    return inner_->get_accValue(child, value);
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return inner_->get_accDescription(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    return inner_->get_accRole(child, role);
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    return inner_->get_accState(child, state);
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override {
    return inner_->get_accHelp(child, help);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, LONG* topic) override {
    return inner_->get_accHelpTopic(file, child, topic);
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
    return inner_->get_accKeyboardShortcut(child, keys);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override {
    return inner_->get_accFocus(child);
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
    return inner_->get_accSelection(children);
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
    return inner_->get_accDefaultAction(child, action);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    return inner_->accSelect(flags, child);
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    return inner_->accLocation(left, top, width, height, child);
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    return inner_->accNavigate(direction, start, end);
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG left, LONG top, VARIANT* child) override {
    return inner_->accHitTest(left, top, child);
  }
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
    return inner_->accDoDefaultAction(child);
  }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override {
    return inner_->put_accName(child, name);
  }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
    return inner_->put_accValue(child, value);
  }

 private:
  // Private, so outside code can neither delete a wrapper nor put one on the stack; its life ends
  // in Release.
  ~NamedAccessible() = default;

  // Starts at 1 for the creator, who must call Release once.
  LONG references_ = 1;
  IAccessible* inner_;
  HWND window_;
  std::optional<std::wstring> name_;
};

LRESULT CALLBACK answerAccessibility(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                     UINT_PTR, DWORD_PTR data) {
  auto* name = reinterpret_cast<std::optional<std::wstring>*>(data);
  // Both sides are cut to 32 bits because the id is negative as a LONG: 0xFFFFFFFC arrives
  // zero-extended or sign-extended in a 64-bit lParam, and both forms become -4.
  if (message == WM_GETOBJECT && static_cast<LONG>(lParam) == static_cast<LONG>(OBJID_CLIENT)) {
    IAccessible* standard = nullptr;
    // If no standard object can be made, control falls through to DefSubclassProc and the window
    // answers as it would without a name.
    if (CreateStdAccessibleObject(window, OBJID_CLIENT, __uuidof(IAccessible),
                                  reinterpret_cast<void**>(&standard)) == S_OK) {
      auto* named = new NamedAccessible(standard, window, *name);
      const LRESULT result = LresultFromObject(__uuidof(IAccessible), wParam, named);
      // Drops the creator's reference; LresultFromObject has taken what it needs for the client,
      // and without this the wrapper would never be freed.
      named->Release();
      return result;
    }
  } else if (message == WM_NCDESTROY) {
    // This is the window's last message: the subclass is removed before its data is freed, and the
    // message still goes on down the chain below.
    RemoveWindowSubclass(window, &answerAccessibility, kAccessibleSubclass);
    delete name;
  }
  return DefSubclassProc(window, message, wParam, lParam);
}

}  // namespace

// Must be called on the thread that owns the control, as SetWindowSubclass requires. Passing
// nullopt makes the control report its current window text.
void nameForScreenReaders(HWND control, std::optional<std::wstring> name) {
  auto* kept = new std::optional<std::wstring>(std::move(name));
  if (!SetWindowSubclass(control, &answerAccessibility, kAccessibleSubclass,
                         reinterpret_cast<DWORD_PTR>(kept))) {
    // Ownership passes to the subclass only on success; after a failure no WM_NCDESTROY would free
    // the copy.
    delete kept;
  }
}

}  // namespace antenna::win32
