#include "common/text_windows/special_codes_dialog.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QListWidget>
#include <QPushButton>

#include <utility>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"

namespace vh {

const QStringList &specialCodeNames() {
  static const QStringList names = {QStringLiteral(" Paragraph end (CR + LF)"), QStringLiteral(" Carriage return (CR)"),
                                    QStringLiteral(" Line feed (LF)"),          QStringLiteral(" Page break (FF)"),
                                    QStringLiteral(" Tabulator stop (TAB)"),    QStringLiteral(" Paragr. end in HTML")};
  return names;
}

const QStringList &specialCodes() {
  static const QStringList codes = {QStringLiteral("^p"), QStringLiteral("^c"), QStringLiteral("^l"),
                                    QStringLiteral("^pb"), QStringLiteral("^t"), QStringLiteral("^vt")};
  return codes;
}

frmSpecial::frmSpecial(const QStringList &markers, const QList<bool> &openTargets, QWidget *parent)
    : QDialog(parent), codes_(specialCodes()) {
  // Each marker keeps its place in the list, named by what it marks; an
  // empty one gives no code, so nothing goes into the string.
  static const char *const kinds[] = {"  (Comment marker)", "  (ToC marker)", "  (2nd ToC marker)"};
  QStringList names = specialCodeNames();
  for (int i = 0; i < 3; ++i) {
    const QString marker = markers.value(i);
    names << QLatin1Char(' ') + marker + QLatin1String(kinds[i]);
    codes_ << marker;
  }
  build(names, openTargets, false, QStringLiteral("Add special character to find/replace string"), false);
  // The list of codes and markers is read in the user's control font, as
  // the find window beside it is.
  ApplyUserFontToControls(this, 0);
}

frmSpecial::frmSpecial(const SpecialCodeList &list, const QList<bool> &openTargets, QWidget *parent)
    : QDialog(parent), codes_(list.codes) {
  build(list.names, openTargets, true, list.frame);
  if (!list.caption.isEmpty()) setWindowTitle(list.caption);
  if (list.acceptMode) {
    cmdFind->setText(QStringLiteral("&Accept"));
    cmdFind->setEnabled(true);
    cmdReplace->setText(QString());
    cmdReplace->setEnabled(false);
    cmdReplace->show();
  }
}

const SpecialCodeList &finderSpecialCodes() {
  static const SpecialCodeList codes{
      {QStringLiteral(" Hard line end (CR + LF)"), QStringLiteral(" Soft line end (LF)"),
       QStringLiteral(" Paragraph end (CR)"), QStringLiteral(" Hard page break (FF)"),
       QStringLiteral(" Tabulator stop (TAB)")},
      {QStringLiteral("^p"), QStringLiteral("^l"), QStringLiteral("^c"), QStringLiteral("^vt"), QStringLiteral("^t")},
      QStringLiteral("Add a special character to the find/replace string")};
  return codes;
}

void frmSpecial::build(const QStringList &names, const QList<bool> &openTargets, bool hideClosed,
                       const QString &frame, bool fixedPitch) {
  setObjectName(QStringLiteral("frmSpecial"));
  setWindowTitle(QStringLiteral("Special characters"));
  auto *grid = new QGridLayout(this);
  lstSpecial = objectNamed(new QListWidget(this), "lstSpecial");
  lstSpecial->addItems(names);
  lstSpecial->setCurrentRow(0);
  if (frame.isEmpty()) {
    grid->addWidget(lstSpecial, 0, 0, 5, 1);
  } else {
    auto *box = objectNamed(new QGroupBox(frame, this), "frameSpecial");
    (new QVBoxLayout(box))->addWidget(lstSpecial);
    if (fixedPitch) {
      QFont fixed(QStringLiteral("Courier New"));
      fixed.setStyleHint(QFont::Monospace);
      lstSpecial->setFont(fixed);
    }
    grid->addWidget(box, 0, 0, 5, 1);
  }
  auto button = [&](const char *name, const QString &caption, int row) {
    auto *b = objectNamed(new QPushButton(caption, this), name);
    b->setAutoDefault(false);
    grid->addWidget(b, row, 1);
    return b;
  };
  cmdFind = button("cmdFind", QStringLiteral("Enter into &Find string"), 0);
  cmdReplace = button("cmdReplace", QStringLiteral("Enter into &Replace string"), 1);
  cmdEndMarker = button("cmdEndMarker", QStringLiteral("Enter into &End marker string"), 2);
  cmdCancel = button("cmdCancel", QStringLiteral("&Cancel"), 3);
  QPushButton *targets[] = {cmdFind, cmdReplace, cmdEndMarker};
  for (int i = 0; i < 3; ++i) {
    targets[i]->setEnabled(i < openTargets.size() && openTargets[i]);
    if (hideClosed && i >= openTargets.size()) targets[i]->hide();
    connect(targets[i], &QPushButton::clicked, this, [this, i] { enterInto(i); });
  }
  if (!frame.isEmpty() && fixedPitch) cmdFind->setDefault(true);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
}

void frmSpecial::enterInto(int target) {
  const int row = lstSpecial->currentRow();
  if (row < 0) return;
  choice.text = row < codes_.size() ? codes_[row] : lstSpecial->item(row)->text();
  choice.target = target;
  accept();
}

SpecialCodeChoice frmSpecial::choose(const QStringList &markers, const QList<bool> &openTargets, QWidget *parent) {
  frmSpecial window(markers, openTargets, parent);
  runModal(window);
  return window.choice;
}

SpecialCodeChoice frmSpecial::choose(const SpecialCodeList &list, const QList<bool> &openTargets, QWidget *parent) {
  frmSpecial window(list, openTargets, parent);
  runModal(window);
  return window.choice;
}

}  // namespace vh
