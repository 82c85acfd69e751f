#include "common/format_dialogs/quick_font_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/system/object_names.h"

namespace vh {

QStringList quickFontSizes() {
  return {QStringLiteral("0"),  QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("9"),
          QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
          QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
          QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("28"),
          QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("56"),
          QStringLiteral("64"), QStringLiteral("72")};
}

frmQuickNameSize::frmQuickNameSize(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                                   QWidget *parent)
    : QDialog(parent), flags_(flags) {
  setObjectName(QStringLiteral("frmQuickNameSize"));
  setWindowTitle(QStringLiteral("Font"));
  lstName = objectNamed(new QListWidget(this), "lstName");
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  lstAttr = objectNamed(new QListWidget(this), "lstAttr");
  lstName->addItem(QStringLiteral("-----"));
  lstName->addItems(QFontDatabase::families());
  lstSize->addItems(quickFontSizes());
  lstAttr->addItems({QStringLiteral("--------"), QStringLiteral("Normal"), QStringLiteral("Uppercase"),
                     QStringLiteral("Lowercase"), QStringLiteral("Smart Upper"), QStringLiteral("Small CAPS")});
  const auto select = [](QListWidget *list, const QString &text) {
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    list->setCurrentItem(found.isEmpty() ? list->item(0) : found.first());
  };
  select(lstName, fontName);
  select(lstSize, fontSize);
  lstAttr->setCurrentRow(0);
  static const char *const captions[6] = {"&Bold", "&Italic", "&Underline", "Stri&kethru", "&Superscript",
                                          "Subsc&ript"};
  static const char *const names[6] = {"chkBold",      "chkItalic",      "chkUnderline",
                                       "chkStrikthru", "chkSuperscript", "chkSubscript"};
  auto *styles = new QVBoxLayout;
  for (int k = 0; k < 6; ++k) {
    chkStyle[size_t(k)] = objectNamed(new QCheckBox(QLatin1String(captions[k]), this), names[k]);
    chkStyle[size_t(k)]->setChecked(flags_[size_t(k)] != 0);
    connect(chkStyle[size_t(k)], &QCheckBox::toggled, this, [this, k](bool on) { flags_[size_t(k)] = on ? 1 : 0; });
    styles->addWidget(chkStyle[size_t(k)]);
  }
  styles->addStretch(1);
  cmdApply = objectNamed(new QPushButton(QStringLiteral("&Apply"), this), "cmdApply");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("&Cancel"), this), "cmdCancel");
  cmdAllFonts = objectNamed(new QPushButton(QStringLiteral("&All fonts"), this), "cmdAllFonts");
  cmdAllFonts->setToolTip(QStringLiteral("All fonts"));
  cmdApply->setDefault(true);
  auto *lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Font"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  lists->addWidget(new QLabel(QStringLiteral("Attribute"), this), 0, 2);
  lists->addWidget(lstName, 1, 0);
  lists->addWidget(lstSize, 1, 1);
  lists->addWidget(lstAttr, 1, 2);
  lists->addLayout(styles, 1, 3);
  for (QListWidget *l : {lstName, lstSize, lstAttr}) l->setMinimumSize(160, 200);
  lists->setColumnStretch(0, 3);
  lists->setColumnStretch(1, 1);
  lists->setColumnStretch(2, 2);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdAllFonts);
  buttons->addStretch(1);
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(lists, 1);
  layout->addLayout(buttons);
  resize(760, 420);
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
  connect(cmdAllFonts, &QPushButton::clicked, this, [this] { cmdAllFonts_Click(); });
}

QuickFontChoice frmQuickNameSize::ask(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                                      QWidget *parent) {
  frmQuickNameSize window(fontName, fontSize, flags, parent);
  runModal(window);
  return window.choice;
}

void frmQuickNameSize::cmdApply_Click() {
  choice.accepted = true;
  choice.fontName = lstName->currentRow() > 0 ? lstName->currentItem()->text() : QString();
  choice.size = lstSize->currentRow() > 0 ? lstSize->currentItem()->text().toInt() : 0;
  choice.styleCode = std::max(0, lstAttr->currentRow());
  accept();
}

void frmQuickNameSize::cmdAllFonts_Click() {
  QFont current;
  if (lstName->currentRow() > 0) current.setFamily(lstName->currentItem()->text());
  if (lstSize->currentRow() > 0) current.setPointSize(lstSize->currentItem()->text().toInt());
  const std::optional<QFont> font = ChooseFont(this, current);
  if (!font) return;
  choice.accepted = true;
  choice.fromFontDialog = true;
  choice.fontName = font->family();
  choice.size = font->pointSize() > 0 ? font->pointSize() : 0;
  // The font dialog's styles as one code: 2 bold, 3 italic, 4 both, 5
  // underline, 11 strikethrough.
  choice.styleCode = font->strikeOut()                    ? 11
                     : font->underline()                  ? 5
                     : font->bold() && font->italic()     ? 4
                     : font->italic()                     ? 3
                     : font->bold()                       ? 2
                                                          : 0;
  accept();
}

}  // namespace vh
