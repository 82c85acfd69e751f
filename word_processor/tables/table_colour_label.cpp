#include "word_processor/tables/table_colour_label.h"

#include <QLabel>
#include <QPalette>

#include "common/core/control_helpers.h"
#include "common/platform/system/units.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

void showTableColour(QLabel *label, long colour) {
  QPalette p = label->palette();
  p.setColor(QPalette::Window, resolveColourValue(colour).value_or(QColor(Qt::black)));
  label->setPalette(p);
  label->setProperty("vh.colour", qlonglong(colour));
}

void chooseTableColour(QWidget *owner, int settingLine, QLabel *label) {
  long colour = long(G().settings.number(settingLine));
  ChooseColourSetting(owner, true, colour);
  G().settings.set(settingLine, qlonglong(colour));
  showTableColour(label, colour);
}

}  // namespace vh::scribe
