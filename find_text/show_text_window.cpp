#include "find_text/show_text_window.h"

#include <QResizeEvent>
#include <QTextEdit>

#include "common/core/host.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"

namespace vh::seeker {

frmShowText::frmShowText(const QString &title, const QString &text, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShowText"));
  setWindowTitle(title);
  setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
  setSizeGripEnabled(true);
  rtfText = objectNamed(new QTextEdit(this), "rtfText");
  rtfText->setReadOnly(true);
  rtfText->setPlainText(text);
  resize(twipsToPixels(kShowTextWidthTwips), twipsToPixels(kShowTextHeightTwips));
}

void frmShowText::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  const int margin = twipsToPixels(120);
  rtfText->setGeometry(margin, margin, std::max(1, width() - 2 * margin), std::max(1, height() - 2 * margin));
}

void frmShowText::showText(const QString &title, const QString &text, QWidget *parent) {
  frmShowText window(title, text, parent ? parent : Host::current().mainWindow());
  runModal(window);
}

}  // namespace vh::seeker

#include "moc_show_text_window.cpp"
