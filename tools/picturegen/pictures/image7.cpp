// Resistance estimate above the coil fields: five short lines of text,
// black on white, from the trace's direct-current resistance.
#include <QPainter>

#include "tools/picturegen/drawing/canvas.h"
#include "tools/picturegen/drawing/formula.h"
#include "tools/picturegen/picture_registry.h"

using namespace picturegen;
using namespace picturegen::formula;

PICTURE(Image7) {
  QImage img = blankPicture("Image7");
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);

  // Shared by the first two lines, so the symbol multiplied by 5 is the one the next line defines.
  const Node rdc = named("R", "dc");
  const Node lines[] = {
      row({named("R", "ant"), op("="), num("5"), op("×"), rdc}),
      row({rdc, scaled(0.9, cjk("(铜皮内阻)")), op("="), cjk("铜的电阻率"), op("×"), var("L"),
           num("/"), var("s")}),
      row({cjk("铜的电阻率"), op("="), num("1.694"), op("×"), sup(num("10"), num("−8")),
           space(0.25), num("Ω·m")}),
      row({cjk("板子厚"), space(0.3), num("0.13mm")}),
      row({cjk("线宽"), space(0.3), num("1mm")}),
  };
  // Leaves 2 pixels free above and below; a height of 104 would give strips of 20, the last
  // spanning 82 to 102. The 5 here and in the loop must match the number of entries in lines.
  const qreal lineHeight = (img.height() - 4) / 5.0;
  for (int i = 0; i < 5; ++i)
    Formula(lines[i], 14).drawLeft(p, QRectF(6, 2 + i * lineHeight, img.width() - 8, lineHeight));
  return img;
}
