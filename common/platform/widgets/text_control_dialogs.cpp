#include "common/platform/widgets/text_control_dialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>
#include <QTextTable>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <iterator>

#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"

namespace vh {

namespace {

constexpr double kTwipsPerCm = 567.0;

// A label whose "&" key takes the focus to its box; without a buddy the
// ampersand shows and the key goes nowhere.
QLabel *buddyLabel(const QString &text, QWidget *buddy) {
  auto *label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

QDoubleSpinBox *cmBox(double lowest, double highest) {
  auto *box = new QDoubleSpinBox;
  box->setRange(lowest, highest);
  box->setDecimals(2);
  box->setSingleStep(0.1);
  box->setSuffix(QStringLiteral(" cm"));
  return box;
}

QDoubleSpinBox *pixelBox(double highest) {
  auto *box = new QDoubleSpinBox;
  box->setRange(0, highest);
  box->setDecimals(1);
  box->setSuffix(QStringLiteral(" px"));
  return box;
}

// OK and Cancel under the form; OK accepts.
void addOkCancel(QDialog *dialog, QBoxLayout *layout) {
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  layout->addWidget(buttons);
}

QTextCursor cursorOf(TextControl &control) { return control.editor()->textCursor(); }

// A measure as the user left it: the twips it was opened with when its
// shown value is still the one they gave, so opening and accepting a
// dialog never moves anything by the rounding to hundredths of a cm.
int keptOrTyped(const QDoubleSpinBox *box, int openedWith) {
  return box->value() == twipsToCm(openedWith) ? openedWith : cmToTwips(box->value());
}

}  // namespace

double twipsToCm(int twips) { return std::round(twips / kTwipsPerCm * 100.0) / 100.0; }
int cmToTwips(double cm) { return int(std::lround(cm * kTwipsPerCm)); }

// ---- Find and replace -------------------------------------------------------

FindReplaceDialog::FindReplaceDialog(TextControl &control, QWidget *parent) : QDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Find and replace"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  txtFind = objectNamed(new QLineEdit, "txtFind");
  txtReplace = objectNamed(new QLineEdit, "txtReplace");
  form->addRow(QStringLiteral("Fi&nd what:"), txtFind);
  form->addRow(QStringLiteral("Re&place with:"), txtReplace);
  layout->addLayout(form);
  chkMatchCase = objectNamed(new QCheckBox(QStringLiteral("Match &case")), "chkMatchCase");
  chkWholeWord = objectNamed(new QCheckBox(QStringLiteral("Find &whole words only")), "chkWholeWord");
  chkUp = objectNamed(new QCheckBox(QStringLiteral("Search &up")), "chkUp");
  for (QCheckBox *box : {chkMatchCase, chkWholeWord, chkUp}) layout->addWidget(box);
  auto *row = new QHBoxLayout;
  cmdFindNext = objectNamed(new QPushButton(QStringLiteral("&Find next")), "cmdFindNext");
  cmdReplace = objectNamed(new QPushButton(QStringLiteral("&Replace")), "cmdReplace");
  cmdReplaceAll = objectNamed(new QPushButton(QStringLiteral("Replace &all")), "cmdReplaceAll");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("Close")), "cmdClose");
  for (QPushButton *b : {cmdFindNext, cmdReplace, cmdReplaceAll, cmdClose}) row->addWidget(b);
  layout->addLayout(row);
  cmdFindNext->setDefault(true);
  connect(cmdFindNext, &QPushButton::clicked, this, [this] { findNext(); });
  connect(cmdReplace, &QPushButton::clicked, this, [this] { replace(); });
  connect(cmdReplaceAll, &QPushButton::clicked, this, [this] { replaceAll(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  // A word selected before the dialog opened is the obvious thing to find.
  const QString selected = control_.selText();
  if (!selected.isEmpty() && !selected.contains(QLatin1Char('\r'))) txtFind->setText(selected);
}

void FindReplaceDialog::run(TextControl &control, QWidget *parent) {
  FindReplaceDialog dialog(control, parent);  // takes the selection as the string first
  if (control.selLength() > 0) control.setSelStart(control.selStart() + control.selLength());
  runModal(dialog);
}

void FindReplaceDialog::runFind(TextControl &control, QWidget *parent) {
  FindReplaceDialog dialog(control, parent);
  dialog.setWindowTitle(QStringLiteral("Find"));
  for (QWidget *w : {static_cast<QWidget *>(dialog.txtReplace), static_cast<QWidget *>(dialog.cmdReplace),
                     static_cast<QWidget *>(dialog.cmdReplaceAll)})
    w->hide();
  for (QLabel *label : dialog.findChildren<QLabel *>())
    if (label->buddy() == dialog.txtReplace) label->hide();
  if (control.selLength() > 0) control.setSelStart(control.selStart() + control.selLength());
  runModal(dialog);
}

QString FindReplaceDialog::run(TextControl &control, QWidget *parent, const QString &proposal) {
  FindReplaceDialog dialog(control, parent);
  if (dialog.txtFind->text().isEmpty()) dialog.txtFind->setText(proposal);
  if (control.selLength() > 0) control.setSelStart(control.selStart() + control.selLength());
  runModal(dialog);
  return dialog.txtFind->text();
}

int FindReplaceDialog::options() const {
  int o = TextControl::FindNoMessageBox;
  if (chkMatchCase->isChecked()) o |= TextControl::FindMatchCase;
  if (chkWholeWord->isChecked()) o |= TextControl::FindWholeWord;
  if (chkUp->isChecked()) o |= TextControl::FindBackwards;
  return o;
}

bool FindReplaceDialog::findNext() {
  const QString what = txtFind->text();
  if (what.isEmpty()) return false;
  const int start = chkUp->isChecked() ? control_.selStart() : control_.selStart() + control_.selLength();
  if (control_.find(what, start, options()) >= 0) return true;
  msgBox(QStringLiteral("The search string was not found:") + QStringLiteral("\r\n\r\n") + what,
         mb::OkOnly | mb::Information, windowTitle(), this);
  return false;
}

void FindReplaceDialog::replace() {
  const QString what = txtFind->text();
  if (what.isEmpty()) return;
  const Qt::CaseSensitivity cs = chkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  if (control_.selLength() > 0 && control_.selText().compare(what, cs) == 0) control_.setSelText(txtReplace->text());
  findNext();
}

int FindReplaceDialog::replaceAll() {
  const QString what = txtFind->text();
  if (what.isEmpty()) return 0;
  const int o = options() & ~TextControl::FindBackwards;
  // Every hit of the text as it stands, each search going on behind the
  // hit before it, so that a replacement that holds the string is never
  // replaced again; then all of them in one edit, one step to undo.
  const QString text = control_.text();
  // Text marked deleted by a tracked change is gone for the user: replaced
  // once more, it would get a second replacement beside the first.
  QList<std::pair<qsizetype, qsizetype>> deleted;
  if (control_.trackChangeCount() > 0) {
    const StringPositions places(text);
    for (int id = control_.trackChangeNext(0); id != 0; id = control_.trackChangeNext(id))
      if (control_.trackChangeKind(id) == 2) {
        const int start = control_.trackChangeStart(id);
        deleted.append({places.index(start), places.index(start + control_.trackChangeLength(id))});
      }
  }
  const auto inDeletion = [&deleted](qsizetype from, qsizetype to) {
    return std::any_of(deleted.begin(), deleted.end(), [&](const auto &d) { return from < d.second && d.first < to; });
  };
  QList<std::pair<int, int>> hits;
  for (qsizetype at = TextControl::findInText(text, what, 0, o); at >= 0;
       at = TextControl::findInText(text, what, at + what.size(), o))
    if (!inDeletion(at, at + what.size())) hits.append({int(at), int(what.size())});
  if (!hits.isEmpty()) control_.replaceStringRanges(text, hits, txtReplace->text());
  const int count = int(hits.size());
  msgBox(QString::number(count) + QStringLiteral(" replacements made."), mb::OkOnly | mb::Information, windowTitle(),
         this);
  return count;
}

// ---- Paragraph --------------------------------------------------------------

ParagraphDialog::ParagraphDialog(TextControl &control, QWidget *parent) : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Paragraph"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  spnLeft = cmBox(0, 50);
  spnRight = cmBox(0, 50);
  spnFirstLine = cmBox(-50, 50);
  spnBefore = cmBox(0, 50);
  spnAfter = cmBox(0, 50);
  cboAlignment = new QComboBox;
  // In the order of the control's alignment codes.
  cboAlignment->addItems({QStringLiteral("Left"), QStringLiteral("Right"), QStringLiteral("Centred"),
                          QStringLiteral("Justified")});
  spnLineSpacing = new QSpinBox;
  spnLineSpacing->setRange(50, 500);
  spnLineSpacing->setSuffix(QStringLiteral(" %"));
  form->addRow(QStringLiteral("Indent &left:"), spnLeft);
  form->addRow(QStringLiteral("Indent &right:"), spnRight);
  form->addRow(QStringLiteral("&First line:"), spnFirstLine);
  form->addRow(QStringLiteral("Space &before:"), spnBefore);
  form->addRow(QStringLiteral("Space &after:"), spnAfter);
  form->addRow(QStringLiteral("Ali&gnment:"), cboAlignment);
  form->addRow(QStringLiteral("Line &spacing:"), spnLineSpacing);
  layout->addLayout(form);
  addOkCancel(this, layout);
  spnLeft->setValue(twipsToCm(control_.indentL()));
  spnRight->setValue(twipsToCm(control_.indentR()));
  spnFirstLine->setValue(twipsToCm(control_.indentFL()));
  spnBefore->setValue(twipsToCm(control_.indentT()));
  spnAfter->setValue(twipsToCm(control_.indentB()));
  cboAlignment->setCurrentIndex(std::clamp(control_.alignment(), 0, 3));
  spnLineSpacing->setValue(control_.lineSpacing() > 0 ? control_.lineSpacing() : 100);
}

void ParagraphDialog::apply() {
  control_.setIndentL(keptOrTyped(spnLeft, control_.indentL()));
  control_.setIndentR(keptOrTyped(spnRight, control_.indentR()));
  control_.setIndentFL(keptOrTyped(spnFirstLine, control_.indentFL()));
  control_.setIndentT(keptOrTyped(spnBefore, control_.indentT()));
  control_.setIndentB(keptOrTyped(spnAfter, control_.indentB()));
  control_.setAlignment(cboAlignment->currentIndex());
  control_.setLineSpacing(spnLineSpacing->value());
}

// ---- Bullets and numbering ----------------------------------------------------

static_assert(int(BulletsNumberingDialog::None) == TextControl::ListNone &&
              int(BulletsNumberingDialog::Numbers) == TextControl::ListNumbers &&
              int(BulletsNumberingDialog::UpperRoman) == TextControl::ListUpperRoman);

BulletsNumberingDialog::BulletsNumberingDialog(TextControl &control, QWidget *parent)
    : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Bullets and numbering"));
  auto *layout = new QVBoxLayout(this);
  lstStyle = new QListWidget;
  lstStyle->addItems({QStringLiteral("None"), QStringLiteral("\u2022  Bullet"), QStringLiteral("\u25e6  Circle"),
                      QStringLiteral("\u25aa  Square"), QStringLiteral("1.  2.  3."), QStringLiteral("a.  b.  c."),
                      QStringLiteral("A.  B.  C."), QStringLiteral("i.  ii.  iii."), QStringLiteral("I.  II.  III.")});
  layout->addWidget(lstStyle);
  addOkCancel(this, layout);
  lstStyle->setCurrentRow(control_.listStyle());
}

void BulletsNumberingDialog::apply() { control_.setListStyle(lstStyle->currentRow()); }

// ---- Page setup -------------------------------------------------------------

namespace {

struct PaperSize {
  const char *name;
  int width, height;  // twips, portrait
};
const PaperSize kPapers[] = {{"A4", 11906, 16838}, {"Letter", 12240, 15840}, {"Legal", 12240, 20160}};

}  // namespace

PageSetupDialog::PageSetupDialog(TextControl &control, QWidget *parent) : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Page setup"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  cboPaper = new QComboBox;
  for (const PaperSize &p : kPapers) cboPaper->addItem(QString::fromLatin1(p.name));
  cboPaper->addItem(QStringLiteral("Custom"));
  cboOrientation = new QComboBox;
  cboOrientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
  spnWidth = cmBox(1, 200);
  spnHeight = cmBox(1, 200);
  spnLeft = cmBox(0, 50);
  spnTop = cmBox(0, 50);
  spnRight = cmBox(0, 50);
  spnBottom = cmBox(0, 50);
  form->addRow(QStringLiteral("&Paper:"), cboPaper);
  form->addRow(QStringLiteral("&Orientation:"), cboOrientation);
  form->addRow(QStringLiteral("&Width:"), spnWidth);
  form->addRow(QStringLiteral("&Height:"), spnHeight);
  form->addRow(QStringLiteral("Margin &left:"), spnLeft);
  form->addRow(QStringLiteral("Margin &top:"), spnTop);
  form->addRow(QStringLiteral("Margin &right:"), spnRight);
  form->addRow(QStringLiteral("Margin &bottom:"), spnBottom);
  layout->addLayout(form);
  addOkCancel(this, layout);

  const int width = control_.pageWidth(), height = control_.pageHeight();
  spnWidth->setValue(twipsToCm(width));
  spnHeight->setValue(twipsToCm(height));
  spnLeft->setValue(twipsToCm(control_.pageMarginL()));
  spnTop->setValue(twipsToCm(control_.pageMarginT()));
  spnRight->setValue(twipsToCm(control_.pageMarginR()));
  spnBottom->setValue(twipsToCm(control_.pageMarginB()));
  cboOrientation->setCurrentIndex(width > height ? 1 : 0);
  cboPaper->setCurrentIndex(int(std::size(kPapers)));
  for (int i = 0; i < int(std::size(kPapers)); ++i)
    if (std::min(width, height) == kPapers[i].width && std::max(width, height) == kPapers[i].height)
      cboPaper->setCurrentIndex(i);

  auto paperChosen = [this] {
    const int i = cboPaper->currentIndex();
    if (i < 0 || i >= int(std::size(kPapers))) return;
    const bool landscape = cboOrientation->currentIndex() == 1;
    spnWidth->setValue(twipsToCm(landscape ? kPapers[i].height : kPapers[i].width));
    spnHeight->setValue(twipsToCm(landscape ? kPapers[i].width : kPapers[i].height));
  };
  connect(cboPaper, &QComboBox::currentIndexChanged, this, paperChosen);
  connect(cboOrientation, &QComboBox::currentIndexChanged, this, [this] {
    // Turning the page swaps its sides.
    const double w = spnWidth->value(), h = spnHeight->value();
    const bool landscape = cboOrientation->currentIndex() == 1;
    if ((landscape && w < h) || (!landscape && w > h)) {
      spnWidth->setValue(h);
      spnHeight->setValue(w);
    }
  });
}

void PageSetupDialog::apply() {
  int width = keptOrTyped(spnWidth, control_.pageWidth());
  int height = keptOrTyped(spnHeight, control_.pageHeight());
  // A paper of the list, its sides as shown, has its exact size.
  if (const int i = cboPaper->currentIndex(); i >= 0 && i < int(std::size(kPapers))) {
    const bool landscape = cboOrientation->currentIndex() == 1;
    const int paperWidth = landscape ? kPapers[i].height : kPapers[i].width;
    const int paperHeight = landscape ? kPapers[i].width : kPapers[i].height;
    if (spnWidth->value() == twipsToCm(paperWidth) && spnHeight->value() == twipsToCm(paperHeight)) {
      width = paperWidth;
      height = paperHeight;
    }
  }
  control_.setPageWidth(width);
  control_.setPageHeight(height);
  control_.setPageMarginL(keptOrTyped(spnLeft, control_.pageMarginL()));
  control_.setPageMarginT(keptOrTyped(spnTop, control_.pageMarginT()));
  control_.setPageMarginR(keptOrTyped(spnRight, control_.pageMarginR()));
  control_.setPageMarginB(keptOrTyped(spnBottom, control_.pageMarginB()));
}

// ---- Tabs -------------------------------------------------------------------

TabsDialog::TabsDialog(TextControl &control, QWidget *parent) : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Tabs"));
  auto *layout = new QVBoxLayout(this);
  auto *grid = new QGridLayout;
  spnPosition = cmBox(0.01, 100);
  lstTabs = new QListWidget;
  cmdAdd = new QPushButton(QStringLiteral("&Set"));
  cmdRemove = new QPushButton(QStringLiteral("&Clear"));
  cmdClearAll = new QPushButton(QStringLiteral("Clear &all"));
  spnDefault = cmBox(0.1, 20);
  grid->addWidget(buddyLabel(QStringLiteral("&Tab stop position:"), spnPosition), 0, 0);
  grid->addWidget(spnPosition, 1, 0);
  grid->addWidget(lstTabs, 2, 0, 3, 1);
  grid->addWidget(cmdAdd, 1, 1);
  grid->addWidget(cmdRemove, 2, 1);
  grid->addWidget(cmdClearAll, 3, 1);
  grid->addWidget(buddyLabel(QStringLiteral("&Default tab stops:"), spnDefault), 5, 0);
  grid->addWidget(spnDefault, 6, 0);
  layout->addLayout(grid);
  addOkCancel(this, layout);
  connect(cmdAdd, &QPushButton::clicked, this, &TabsDialog::addTab);
  connect(cmdRemove, &QPushButton::clicked, this, &TabsDialog::removeTab);
  connect(cmdClearAll, &QPushButton::clicked, this, [this] { setPositions({}); });
  setPositions(control_.tabPos());
  const double distance = control_.document()->defaultTextOption().tabStopDistance();
  spnDefault->setValue(twipsToCm(pixelsToTwips(int(std::lround(distance)))));
}

QList<int> TabsDialog::positions() const {
  QList<int> twips;
  for (int i = 0; i < lstTabs->count(); ++i) twips.append(lstTabs->item(i)->data(Qt::UserRole).toInt());
  return twips;
}

void TabsDialog::setPositions(QList<int> twips) {
  std::sort(twips.begin(), twips.end());
  twips.erase(std::unique(twips.begin(), twips.end()), twips.end());
  lstTabs->clear();
  for (int t : twips) {
    auto *item = new QListWidgetItem(QString::number(twipsToCm(t), 'f', 2) + QStringLiteral(" cm"), lstTabs);
    item->setData(Qt::UserRole, t);
  }
}

void TabsDialog::addTab() {
  QList<int> twips = positions();
  twips.append(cmToTwips(spnPosition->value()));
  setPositions(twips);
}

void TabsDialog::removeTab() {
  if (QListWidgetItem *item = lstTabs->currentItem()) delete item;
}

void TabsDialog::apply() {
  control_.setTabPos(positions());
  QTextOption option = control_.document()->defaultTextOption();
  option.setTabStopDistance(twipsToPixels(cmToTwips(spnDefault->value())));
  control_.document()->setDefaultTextOption(option);
}

// ---- Font -------------------------------------------------------------------

FontDialog::FontDialog(TextControl &control, QWidget *parent) : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Font"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  cboFont = new QFontComboBox;
  spnSize = new QDoubleSpinBox;
  spnSize->setRange(1, 1638);
  spnSize->setDecimals(1);
  form->addRow(QStringLiteral("&Font:"), cboFont);
  form->addRow(QStringLiteral("&Size:"), spnSize);
  layout->addLayout(form);
  chkBold = new QCheckBox(QStringLiteral("&Bold"));
  chkItalic = new QCheckBox(QStringLiteral("&Italic"));
  chkUnderline = new QCheckBox(QStringLiteral("&Underline"));
  chkStrikeOut = new QCheckBox(QStringLiteral("S&trike out"));
  for (QCheckBox *box : {chkBold, chkItalic, chkUnderline, chkStrikeOut}) {
    box->setTristate(true);
    layout->addWidget(box);
  }
  addOkCancel(this, layout);
  // A selection of mixed fonts or styles shows them as undecided; what the
  // user leaves undecided stays as it is.
  if (!control_.fontName().isEmpty()) cboFont->setCurrentFont(QFont(control_.fontName()));
  else cboFont->setCurrentIndex(-1);
  spnSize->setValue(control_.fontSize() > 0 ? control_.fontSize() : 0);
  auto show = [](QCheckBox *box, int value) {
    box->setCheckState(value == 2 ? Qt::PartiallyChecked : value ? Qt::Checked : Qt::Unchecked);
  };
  show(chkBold, control_.fontBold());
  show(chkItalic, control_.fontItalic());
  show(chkUnderline, control_.fontUnderline());
  show(chkStrikeOut, control_.fontStrikethru());
}

void FontDialog::apply() {
  if (cboFont->currentIndex() >= 0 && cboFont->currentFont().family() != control_.fontName())
    control_.setFontName(cboFont->currentFont().family());
  if (spnSize->value() > 1 && spnSize->value() != control_.fontSize()) control_.setFontSize(spnSize->value());
  const std::pair<QCheckBox *, void (TextControl::*)(int)> styles[] = {{chkBold, &TextControl::setFontBold},
                                                                       {chkItalic, &TextControl::setFontItalic},
                                                                       {chkUnderline, &TextControl::setFontUnderline},
                                                                       {chkStrikeOut, &TextControl::setFontStrikethru}};
  for (const auto &[box, set] : styles)
    if (box->checkState() != Qt::PartiallyChecked) (control_.*set)(box->checkState() == Qt::Checked ? 1 : 0);
}

// ---- Symbol -----------------------------------------------------------------

namespace {

struct SymbolRange {
  const char *name;
  char32_t first, last;
};
const SymbolRange kSymbolRanges[] = {
    {"Latin-1", 0x20, 0xFF},           {"Latin Extended-A", 0x100, 0x17F}, {"Greek", 0x370, 0x3FF},
    {"Cyrillic", 0x400, 0x4FF},        {"Punctuation", 0x2000, 0x206F},    {"Arrows", 0x2190, 0x21FF},
    {"Mathematical", 0x2200, 0x22FF},  {"Shapes", 0x25A0, 0x25FF},         {"Dingbats", 0x2700, 0x27BF},
};
constexpr int kSymbolColumns = 16;

}  // namespace

SymbolDialog::SymbolDialog(TextControl &control, QWidget *parent) : QDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Symbol"));
  auto *layout = new QVBoxLayout(this);
  auto *row = new QHBoxLayout;
  cboFont = new QFontComboBox;
  cboRange = new QComboBox;
  for (const SymbolRange &r : kSymbolRanges) cboRange->addItem(QString::fromLatin1(r.name));
  row->addWidget(buddyLabel(QStringLiteral("&Font:"), cboFont));
  row->addWidget(cboFont, 1);
  row->addWidget(cboRange);
  layout->addLayout(row);
  grdSymbols = new QTableWidget;
  grdSymbols->setColumnCount(kSymbolColumns);
  grdSymbols->horizontalHeader()->hide();
  grdSymbols->verticalHeader()->hide();
  grdSymbols->horizontalHeader()->setDefaultSectionSize(28);
  grdSymbols->verticalHeader()->setDefaultSectionSize(28);
  grdSymbols->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grdSymbols->setSelectionMode(QAbstractItemView::SingleSelection);
  grdSymbols->setMinimumSize(28 * kSymbolColumns + 24, 28 * 8);
  layout->addWidget(grdSymbols, 1);
  auto *buttons = new QHBoxLayout;
  cmdInsert = new QPushButton(QStringLiteral("&Insert"));
  auto *close = new QPushButton(QStringLiteral("Close"));
  buttons->addStretch();
  buttons->addWidget(cmdInsert);
  buttons->addWidget(close);
  layout->addLayout(buttons);
  cmdInsert->setDefault(true);
  connect(cmdInsert, &QPushButton::clicked, this, &SymbolDialog::insertChosen);
  connect(close, &QPushButton::clicked, this, &QDialog::reject);
  connect(grdSymbols, &QTableWidget::cellDoubleClicked, this, [this] {
    insertChosen();
    accept();
  });
  connect(cboRange, &QComboBox::currentIndexChanged, this, &SymbolDialog::fill);
  connect(cboFont, &QFontComboBox::currentFontChanged, this, &SymbolDialog::fill);
  if (!control_.fontName().isEmpty()) cboFont->setCurrentFont(QFont(control_.fontName()));
  fill();
}

bool SymbolDialog::run(TextControl &control, QWidget *parent) {
  SymbolDialog dialog(control, parent);
  const int before = control.textLength();
  runModal(dialog);
  return control.textLength() != before;
}

void SymbolDialog::fill() {
  const SymbolRange &r = kSymbolRanges[std::clamp(cboRange->currentIndex(), 0, int(std::size(kSymbolRanges)) - 1)];
  const int count = int(r.last - r.first + 1);
  // Another font keeps the character chosen; another range starts afresh.
  const bool sameRange = grdSymbols->property("range").toInt() == cboRange->currentIndex();
  const int row = sameRange ? grdSymbols->currentRow() : -1, column = grdSymbols->currentColumn();
  grdSymbols->setProperty("range", cboRange->currentIndex());
  grdSymbols->clear();
  grdSymbols->setRowCount((count + kSymbolColumns - 1) / kSymbolColumns);
  QFont f = cboFont->currentFont();
  f.setPointSize(12);
  for (int i = 0; i < count; ++i) {
    const char32_t code = r.first + char32_t(i);
    auto *item = new QTableWidgetItem(QString::fromUcs4(&code, 1));
    item->setData(Qt::UserRole, uint(code));
    item->setTextAlignment(Qt::AlignCenter);
    item->setFont(f);
    item->setToolTip(QStringLiteral("U+%1").arg(uint(code), 4, 16, QLatin1Char('0')).toUpper());
    grdSymbols->setItem(i / kSymbolColumns, i % kSymbolColumns, item);
  }
  if (row >= 0 && grdSymbols->item(row, column)) grdSymbols->setCurrentCell(row, column);
}

bool SymbolDialog::choose(char32_t code) {
  for (int i = 0; i < int(std::size(kSymbolRanges)); ++i) {
    const SymbolRange &r = kSymbolRanges[i];
    if (code < r.first || code > r.last) continue;
    cboRange->setCurrentIndex(i);
    const int n = int(code - r.first);
    grdSymbols->setCurrentCell(n / kSymbolColumns, n % kSymbolColumns);
    return true;
  }
  return false;
}

void SymbolDialog::insertChosen() {
  const QTableWidgetItem *item = grdSymbols->currentItem();
  if (!item) return;
  const QString family = cboFont->currentFont().family();
  const QString before = control_.fontName();
  control_.setSelText(item->text());
  // The symbol keeps the font it was chosen in; the text after it goes on
  // in the font it had.
  const int end = control_.selStart();
  control_.setSelStart(end - 1);  // one position, whatever its UTF-16 length
  control_.setSelLength(1);
  control_.setFontName(family);
  control_.setSelStart(end);
  if (!before.isEmpty()) control_.setFontName(before);
}

// ---- Table format -----------------------------------------------------------

InsertTableDialog::InsertTableDialog(TextControl &control, QWidget *parent)
    : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Insert table"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  spnRows = new QSpinBox;
  spnRows->setRange(1, 999);
  spnRows->setValue(2);
  spnColumns = new QSpinBox;
  spnColumns->setRange(1, 63);  // the most columns a table takes
  spnColumns->setValue(2);
  form->addRow(QStringLiteral("&Rows:"), spnRows);
  form->addRow(QStringLiteral("&Columns:"), spnColumns);
  layout->addLayout(form);
  addOkCancel(this, layout);
}

void InsertTableDialog::apply() { inserted_ = control_.tableInsert(spnRows->value(), spnColumns->value()); }

TableFormatDialog::TableFormatDialog(TextControl &control, QWidget *parent) : ComponentDialog(parent), control_(control) {
  setWindowTitle(QStringLiteral("Table format"));
  auto *layout = new QVBoxLayout(this);
  auto *form = new QFormLayout;
  spnBorder = pixelBox(20);
  spnPadding = pixelBox(50);
  spnSpacing = pixelBox(50);
  spnWidth = new QSpinBox;
  spnWidth->setRange(0, 100);
  spnWidth->setSuffix(QStringLiteral(" %"));
  spnWidth->setSpecialValueText(QStringLiteral("As the cells need"));
  cboAlignment = new QComboBox;
  cboAlignment->addItems({QStringLiteral("Left"), QStringLiteral("Centred"), QStringLiteral("Right")});
  form->addRow(QStringLiteral("&Border width:"), spnBorder);
  form->addRow(QStringLiteral("Cell &padding:"), spnPadding);
  form->addRow(QStringLiteral("Cell &spacing:"), spnSpacing);
  form->addRow(QStringLiteral("&Width:"), spnWidth);
  form->addRow(QStringLiteral("&Alignment:"), cboAlignment);
  layout->addLayout(form);
  addOkCancel(this, layout);
  if (const QTextTable *table = cursorOf(control_).currentTable()) {
    const QTextTableFormat f = table->format();
    spnBorder->setValue(f.border());
    spnPadding->setValue(f.cellPadding());
    spnSpacing->setValue(f.cellSpacing());
    spnWidth->setValue(f.width().type() == QTextLength::PercentageLength ? int(f.width().rawValue()) : 0);
    cboAlignment->setCurrentIndex(f.alignment() & Qt::AlignHCenter ? 1 : f.alignment() & Qt::AlignRight ? 2 : 0);
  }
}

bool TableFormatDialog::run(TextControl &control, QWidget *parent) {
  if (!cursorOf(control).currentTable()) return false;
  return ComponentDialog::run(control, parent);
}

void TableFormatDialog::apply() {
  QTextTable *table = cursorOf(control_).currentTable();
  if (!table) return;
  QTextTableFormat f = table->format();
  f.setBorder(spnBorder->value());
  f.setCellPadding(spnPadding->value());
  f.setCellSpacing(spnSpacing->value());
  f.setWidth(spnWidth->value() > 0 ? QTextLength(QTextLength::PercentageLength, spnWidth->value())
                                   : QTextLength(QTextLength::VariableLength, 0));
  static const Qt::Alignment aligns[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  f.setAlignment(aligns[std::clamp(cboAlignment->currentIndex(), 0, 2)]);
  table->setFormat(f);
}

}  // namespace vh
