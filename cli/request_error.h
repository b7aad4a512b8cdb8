#pragma once
// A request line that cannot be carried out as written (bad JSON, a wrong
// type, an unknown name). Answered with {"error": what()} and the next line
// is read; it never touches any field.
#include <stdexcept>
#include <string>

namespace antenna::cli {

class RequestError : public std::runtime_error {
 public:
  explicit RequestError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace antenna::cli
