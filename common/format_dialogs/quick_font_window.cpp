#include "common/format_dialogs/quick_font_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {

Host &quickHost() { return Host::current(); }
int quickInt(const char *name, int fallback = 0) {
  return quickHost().value(QLatin1String(name), fallback).toInt();
}

// The three list positions and the two boxes "&No change" and "Use this
// colour:": in the program's settings where it keeps them (the word
// processor's lines 298 to 300), else for the run.
int keptListPosition(const char *name) {
  const QString role = QLatin1String(name);
  Host &h = quickHost();
  if (h.hasSetting(role)) return h.setting(role, 0).toInt();
  return quickInt(name);
}

void keepListPosition(const char *name, int position) {
  const QString role = QLatin1String(name);
  Host &h = quickHost();
  h.setValue(role, position);
  if (h.hasSetting(role)) h.setSetting(role, position);
}

QColor quickColour(long value) {
  return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// The lines under a paragraph of the secondary text window: frame style,
// line spacing, space after.
struct ParagraphLine {
  int frameStyle, lineSpacing, spaceAfter;
};
constexpr ParagraphLine kParagraphLines[3] = {{2048, 100, 0}, {40, 140, 120}, {72, 140, 120}};

}  // namespace

namespace {
bool &wordProcessorLists() {
  static bool on = false;
  return on;
}
}  // namespace

void setQuickFontWordProcessorLists(bool on) { wordProcessorLists() = on; }

namespace {
// A pair never chosen (both 0 in a new settings file) is black on white,
// not black on black.
long quickBackColour() {
  Host &h = quickHost();
  const long fore = long(h.setting(QStringLiteral("QuickFontTextColour"), 0).toLongLong());
  const long back = long(h.setting(QStringLiteral("QuickFontBackColour"), 0xFFFFFF).toLongLong());
  return fore == 0 && back == 0 ? 0xFFFFFF : back;
}

std::function<void(QWidget *)> &customDefaultFonts() {
  static std::function<void(QWidget *)> show;
  return show;
}
}  // namespace

void setQuickFontCustomDefaultFonts(std::function<void(QWidget *over)> show) { customDefaultFonts() = std::move(show); }

bool ApplyQuickColours() {
  Host &h = quickHost();
  if (quickInt("ColoursChosen") != 1) return false;
  const int caller = quickInt("CallerCode");
  auto *target = qobject_cast<TextControl *>(h.value(QStringLiteral("QuickFontTarget")).value<QObject *>());
  if ((caller != 0 && caller != 1) || !target) return false;
  const int mode = quickInt("QuickFontColourMode");
  if (mode == 0 || mode == 1) target->setForeColor(long(h.setting(QStringLiteral("QuickFontTextColour"), 0).toLongLong()));
  if (mode == 0 || mode == 2)
    target->setTextBkColor(quickBackColour());
  target->setDataChanged(true);
  return true;
}

QStringList quickFontSizes(bool wordProcessor) {
  QStringList sizes{QStringLiteral("0"),  QStringLiteral("6"),  QStringLiteral("8"),  QStringLiteral("9"),
          QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"),
          QStringLiteral("14"), QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
          QStringLiteral("18"), QStringLiteral("20"), QStringLiteral("24"), QStringLiteral("28"),
          QStringLiteral("32"), QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("56"),
          QStringLiteral("64"), QStringLiteral("72")};
  if (wordProcessor) sizes.insert(sizes.indexOf(QStringLiteral("48")), QStringLiteral("40"));
  return sizes;
}

QStringList quickFontNamesOf(const QStringList &families) {
  QStringList names;
  for (QString f : families) {
    if (f.startsWith(u'@')) continue;
    // A family two foundries make is listed once a foundry ("C059 [urw]"):
    // the name a text takes is the family's own, which any program knows.
    const qsizetype bracket = f.lastIndexOf(QLatin1String(" ["));
    if (bracket > 0 && f.endsWith(u']')) f.truncate(bracket);
    if (!names.contains(f)) names << f;
  }
  return names;
}

QStringList quickFontNames() { return quickFontNamesOf(QFontDatabase::families()); }

std::pair<int, int> frmQuickNameSize::sampleHeights(int points) {
  if (points > 36) return {3700, 2400};
  if (points > 24) return {2300, 1000};
  if (points > 18) return {1800, 500};
  return {1300, 0};
}

QString frmQuickNameSize::sampleText(int points) {
  QString text = points > 32 ? QString() : QStringLiteral("\r\n");
  text += QStringLiteral("AaBbCc DdEeFf GgHhIi");
  if (points < 24) text += QStringLiteral(" ... XxYyZz");
  return text;
}

frmQuickNameSize::frmQuickNameSize(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickNameSize"));
  // Some programs' form of the window has no caption.
  if (quickHost().value(QStringLiteral("QuickFontUntitled")).toInt() != 1)
    setWindowTitle(QStringLiteral("Ctrl-Shift+1 = Set colours directly; Ctrl-Alt+C = HTML codes"));
  quickHost().DialogResult = 0;

  menuBar = new QMenuBar(this);
  auto command = [](QMenu *menu, const char *name, const char *caption, const char *key, auto handler) {
    QAction *a = addWindowMenuCommand(menu, QLatin1String(caption),
                                      *key ? QList<QKeySequence>{QKeySequence(QLatin1String(key))}
                                           : QList<QKeySequence>{},
                                      handler);
    a->setObjectName(QLatin1String(name));
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  command(file, "mnuApply", "A&pply", "F12", [this] { ApplyQuickFontChoice(); });
  command(file, "mnuCancel", "Canc&el", "Ctrl+X", [this] { cmdCancel_Click(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  command(edit, "mnuSingleLine", "&Single line", "F5", [this] { DrawLine(1); });
  command(edit, "mnuDoubleLine", "&Double line", "Ctrl+F5", [this] { DrawLine(2); });
  command(edit, "mnuNoLine", "&No line", "Ctrl+Shift+F5", [this] { DrawLine(0); });
  QMenu *other = menuBar->addMenu(QStringLiteral("&Other options"));
  command(other, "mnuShapes", "&Shapes and symbols", "Ctrl+S", [this] { cmdShapes_Click(); });
  command(other, "mnuAllSymbols", "All s&ymbols", "Ctrl+Y", [this] { cmdAllSymbols_Click(); });
  command(other, "mnuAsciiTable", "ASCII &table", "Ctrl+T", [this] { cmdSymbols_Click(); });
  command(other, "mnuAllFonts", "&All fonts", "Ctrl+A", [this] { cmdAllFonts_Click(); });

  lstName = objectNamed(new QListWidget(this), "lstName");
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  lstAttr = objectNamed(new QListWidget(this), "lstAttr");
  lstName->addItem(QStringLiteral("-----"));
  lstName->addItems(quickFontNames());
  lstSize->addItems(quickFontSizes(wordProcessorLists()));
  lstAttr->addItems({QStringLiteral("--------"), QStringLiteral("Normal"), QStringLiteral("Uppercase"),
                     QStringLiteral("Lowercase"),
                     wordProcessorLists() ? QStringLiteral("Smart Case") : QStringLiteral("Smart Upper"),
                     QStringLiteral("Small CAPS")});

  static const char *const captions[6] = {"&Bold", "&Italic", "&Underline", "Stri&kethru", "&Superscript",
                                          "Subsc&ript"};
  static const char *const names[6] = {"chkBold",      "chkItalic",      "chkUnderline",
                                       "chkStrikthru", "chkSuperscript", "chkSubscript"};
  const QVariantList flagsIn = quickHost().value(QStringLiteral("FontStyleFlags")).toList();
  auto *styles = new QVBoxLayout;
  for (int k = 0; k < 6; ++k) {
    flagsAtOpening_[size_t(k)] = flagsIn.value(k).toInt() != 0 ? 1 : 0;
    chkStyle[size_t(k)] = objectNamed(new QCheckBox(QLatin1String(captions[k]), this), names[k]);
    chkStyle[size_t(k)]->setChecked(flagsAtOpening_[size_t(k)] != 0);
    styles->addWidget(chkStyle[size_t(k)]);
  }
  for (int k = 0; k < 6; ++k) {
    connect(chkStyle[size_t(k)], &QCheckBox::toggled, this, [this, k](bool on) {
      // Superscript and subscript exclude each other.
      if (on && k == 4) chkStyle[5]->setChecked(false);
      if (on && k == 5) chkStyle[4]->setChecked(false);
      storeFlags();
      if (k < 4) showSampleStyles();
    });
  }
  chkNoChange = objectNamed(new QCheckBox(QStringLiteral("&No change"), this), "chkNoChange");
  chkUseThisColour = objectNamed(new QCheckBox(QStringLiteral("Use this colour:"), this), "chkUseThisColour");
  Picture2 = objectNamed(new QPushButton(this), "Picture2");
  Picture2->setToolTip(QStringLiteral("Text colour"));
  Picture2->setFixedSize(28, 22);
  lblForeColour = objectNamed(new QLabel(QStringLiteral("Text colour"), this), "lblForeColour");
  cboSubSuper = objectNamed(new QComboBox(this), "cboSubSuper");
  cboSubSuper->setEditable(true);
  cboSubSuper->addItems({QStringLiteral("36"), QStringLiteral("48"), QStringLiteral("64"), QStringLiteral("72"),
                         QStringLiteral("84"), QStringLiteral("96"), QStringLiteral("108"), QStringLiteral("120")});
  cmdZeroBaseline = objectNamed(new QPushButton(QStringLiteral("Set to &zero"), this), "cmdZeroBaseline");
  txtSample = objectNamed(new QTextEdit(this), "txtSample");
  txtSample->setReadOnly(true);
  txtSample->setAcceptRichText(false);

  auto button = [this](const char *name, const char *tip) {
    auto *b = objectNamed(new QPushButton(QLatin1String(tip), this), name);
    b->setToolTip(QLatin1String(tip));
    return b;
  };
  cmdApply = button("cmdApply", "Apply");
  cmdCancel = button("cmdCancel", "Cancel");
  cmdAllFonts = button("cmdAllFonts", "All fonts");
  cmdSymbols = button("cmdSymbols", "ASCII table");
  cmdShapes = button("cmdShapes", "Shapes and symbols");
  cmdAllSymbols = button("cmdAllSymbols", "All symbols");
  cmdDrawLine = button("cmdDrawLine", "Single line");
  cmdDrawDoubleLine = button("cmdDrawDoubleLine", "Double line");
  cmdNoLine = button("cmdNoLine", "No line");
  cmdApply->setDefault(true);

  auto *lists = new QGridLayout;
  lists->addWidget(new QLabel(QStringLiteral("Font"), this), 0, 0);
  lists->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  lists->addWidget(new QLabel(QStringLiteral("Attribute"), this), 0, 2);
  lists->addWidget(lstName, 1, 0);
  lists->addWidget(lstSize, 1, 1);
  lists->addWidget(lstAttr, 1, 2);
  styles->addWidget(chkNoChange);
  styles->addStretch(1);
  lists->addLayout(styles, 1, 3);
  for (QListWidget *l : {lstName, lstSize, lstAttr}) l->setMinimumSize(150, 180);
  lists->setColumnStretch(0, 3);
  lists->setColumnStretch(1, 1);
  lists->setColumnStretch(2, 2);
  auto *colourRow = new QHBoxLayout;
  colourRow->addWidget(chkUseThisColour);
  colourRow->addWidget(Picture2);
  colourRow->addWidget(lblForeColour);
  colourRow->addStretch(1);
  colourRow->addWidget(new QLabel(QStringLiteral("Superscript offset"), this));
  colourRow->addWidget(cboSubSuper);
  colourRow->addWidget(cmdZeroBaseline);
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdAllFonts, cmdSymbols, cmdShapes, cmdAllSymbols, cmdDrawLine, cmdDrawDoubleLine, cmdNoLine})
    buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdCancel);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addLayout(lists, 1);
  layout->addLayout(colourRow);
  layout->addWidget(txtSample);
  layout->addLayout(buttons);

  // The remembered positions, then the selection's own font where listed.
  auto selectRow = [](QListWidget *list, int row) {
    list->setCurrentRow(row >= 0 && row < list->count() ? row : 0);
  };
  selectRow(lstName, keptListPosition("QuickFontNameIndex"));
  selectRow(lstSize, keptListPosition("QuickFontSizeIndex"));
  selectRow(lstAttr, keptListPosition("QuickFontAttrIndex"));
  const QStringList current = quickHost().value(QStringLiteral("CurrentFontInfo")).toStringList();
  auto selectText = [](QListWidget *list, const QString &text) {
    if (text.isEmpty()) return;
    const QList<QListWidgetItem *> found = list->findItems(text, Qt::MatchExactly);
    if (!found.isEmpty()) list->setCurrentItem(found.first());
  };
  selectText(lstName, current.value(0));
  selectText(lstSize, current.value(1));
  if (lstName->currentRow() > 0) txtSample->setFontFamily(lstName->currentItem()->text());
  QFont sampleFont = txtSample->font();
  if (lstName->currentRow() > 0) sampleFont.setFamily(lstName->currentItem()->text());
  if (lstSize->currentRow() > 0) sampleFont.setPointSize(lstSize->currentItem()->text().toInt());
  txtSample->setFont(sampleFont);
  ShowFontSample();

  const int offset = quickInt("SubSuperOffset");
  const int at = cboSubSuper->findText(QString::number(offset));
  if (at >= 0)
    cboSubSuper->setCurrentIndex(at);
  else
    cboSubSuper->setEditText(QString::number(offset));
  colour_ = quickHost().value(QStringLiteral("TextForeColour"), 0).toLongLong();
  lblForeColour->setStyleSheet(QStringLiteral("color: %1").arg(quickColour(colour_).name()));
  Picture2->setStyleSheet(QStringLiteral("background-color: %1").arg(quickColour(colour_).name()));
  chkUseThisColour->setChecked(keptListPosition("UseThisColour") == 1);
  chkNoChange->setChecked(keptListPosition("NoStyleChange") == 1);
  // What the boxes show is what the openers read afterwards.
  quickHost().setValue(QStringLiteral("UseThisColour"), chkUseThisColour->isChecked() ? 1 : 0);
  quickHost().setValue(QStringLiteral("NoStyleChange"), chkNoChange->isChecked() ? 1 : 0);
  if (wordProcessorLists()) {
    addWordProcessorParts(layout);
    QMenu *fonts = menuBar->addMenu(QStringLiteral("&Fonts"));
    command(fonts, "mnuCustomDefault", "C&ustom/default fonts", "Ctrl+U", [this] { cmdCustomDefault_Click(); });
    quickHost().DialogResult = 0;
  }
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  resize(820, twipsToPixels(kQuickFontBaseHeight + sampleHeights(sampleFont.pointSize()).second));
  // A program that keeps the window's place binds "QuickFont.Top" and
  // ".Left": it opens there, inside the work area; 0 for both was never
  // kept.
  if (quickHost().hasSetting(QStringLiteral("QuickFont.Top"))) {
    TwipsRect place = placementOf(this);
    const int top = quickHost().setting(QStringLiteral("QuickFont.Top"), 0).toInt();
    const int left = quickHost().setting(QStringLiteral("QuickFont.Left"), 0).toInt();
    if (top != 0 || left != 0) {
      place.top = top;
      place.left = left;
      applyPlacement(this, place);
    }
    if (QWidget *main = quickHost().mainWindow()) FitFormIntoWorkArea(main, this);
  }

  connect(chkNoChange, &QCheckBox::toggled, this, [](bool on) { keepListPosition("NoStyleChange", on ? 1 : 0); });
  connect(chkUseThisColour, &QCheckBox::toggled, this,
          [](bool on) { keepListPosition("UseThisColour", on ? 1 : 0); });
  connect(cboSubSuper, &QComboBox::textActivated, this, [this] { TakeSubSuperOffset(); });
  connect(cboSubSuper->lineEdit(), &QLineEdit::editingFinished, this, [this] { TakeSubSuperOffset(); });
  for (QListWidget *l : {lstName, lstSize}) {
    connect(l, &QListWidget::itemClicked, this, [this, l] {
      if (l->currentRow() < 1) return;
      QFont f = txtSample->font();
      if (l == lstName) f.setFamily(l->currentItem()->text());
      else f.setPointSize(l->currentItem()->text().toInt());
      txtSample->setFont(f);
      ShowFontSample();
    });
  }
  for (QListWidget *l : {lstName, lstSize, lstAttr}) {
    l->installEventFilter(this);
    connect(l, &QListWidget::itemDoubleClicked, this, [this] { ApplyQuickFontChoice(); });
  }
  cmdZeroBaseline->installEventFilter(this);
  connect(Picture2, &QPushButton::clicked, this, [this] { Picture2_Click(); });
  connect(cmdZeroBaseline, &QPushButton::clicked, this, [this] { cmdZeroBaseline_Click(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyQuickFontChoice(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  connect(cmdAllFonts, &QPushButton::clicked, this, [this] { cmdAllFonts_Click(); });
  connect(cmdSymbols, &QPushButton::clicked, this, [this] { cmdSymbols_Click(); });
  connect(cmdShapes, &QPushButton::clicked, this, [this] { cmdShapes_Click(); });
  connect(cmdAllSymbols, &QPushButton::clicked, this, [this] { cmdAllSymbols_Click(); });
  connect(cmdDrawLine, &QPushButton::clicked, this, [this] { DrawLine(1); });
  connect(cmdDrawDoubleLine, &QPushButton::clicked, this, [this] { DrawLine(2); });
  connect(cmdNoLine, &QPushButton::clicked, this, [this] { DrawLine(0); });
  // Where the program asks for it, the paragraph lines and the shapes are
  // greyed unless the window was opened for a text window's text: from
  // anywhere else they would address a text that is not there.
  if (quickInt("QuickFontLinesNeedText") == 1) {
    const bool text = quickInt("CallerCode") == 1 &&
                      qobject_cast<TextControl *>(quickHost().value(QStringLiteral("QuickFontTarget")).value<QObject *>());
    for (const char *name : {"mnuSingleLine", "mnuDoubleLine", "mnuNoLine", "mnuShapes"})
      if (QAction *a = findChild<QAction *>(QLatin1String(name))) a->setEnabled(text);
    for (QPushButton *b : {cmdDrawLine, cmdDrawDoubleLine, cmdNoLine, cmdShapes}) b->setEnabled(text);
  }
}

void frmQuickNameSize::addWordProcessorParts(QVBoxLayout *layout) {
  Host &h = quickHost();
  const auto box = [this](const char *caption, const char *name) {
    return objectNamed(new QCheckBox(QString::fromUtf8(caption), this), name);
  };
  chkIndent = box("Indent para&graph", "chkIndent");
  chkHangingFirstLine = box("&Hanging first line", "chkHangingFirstLine");
  chkJustify = box("&Justify paragraph", "chkJustify");
  chkLineSpacing = box("Re&move spacing", "chkLineSpacing");
  chkAlwaysUseThisColour = box("Use &these colours", "chkAlwaysUseThisColour");
  cmdSetColours = objectNamed(new QPushButton(QStringLiteral("Set co&lours"), this), "cmdSetColours");
  cmdCustomDefault = objectNamed(new QPushButton(QStringLiteral("C&ustom/default fonts"), this), "cmdCustomDefault");
  lblColour = objectNamed(new QLabel(QStringLiteral("Test"), this), "lblColour");
  lblColour->setAlignment(Qt::AlignCenter);
  lblColour->setMinimumWidth(60);
  lblColour->setFrameShape(QFrame::StyledPanel);
  for (QPushButton *b : {cmdSetColours, cmdCustomDefault}) b->setAutoDefault(false);
  chkIndent->setChecked(h.setting(QStringLiteral("QuickFontIndent"), 0).toInt() != 0);
  chkHangingFirstLine->setChecked(quickInt("QuickFontHangingFirstLine") != 0);
  chkJustify->setChecked(quickInt("QuickFontJustify") != 0);
  chkLineSpacing->setChecked(quickInt("QuickFontRemoveSpacing") != 0);
  chkAlwaysUseThisColour->setChecked(h.setting(QStringLiteral("QuickFontUseColours"), 0).toInt() != 0);
  showColourSample();
  auto *row = new QHBoxLayout;
  for (QCheckBox *b : {chkIndent, chkHangingFirstLine, chkJustify, chkLineSpacing}) row->addWidget(b);
  row->addStretch(1);
  auto *colours = new QHBoxLayout;
  colours->addWidget(chkAlwaysUseThisColour);
  colours->addWidget(lblColour);
  colours->addWidget(cmdSetColours);
  colours->addStretch(1);
  colours->addWidget(cmdCustomDefault);
  layout->insertLayout(2, row);
  layout->insertLayout(3, colours);
  // Each box is its value at once; the caller puts them on the paragraphs
  // after the window has closed.
  connect(chkIndent, &QCheckBox::toggled, this,
          [](bool on) { quickHost().setSetting(QStringLiteral("QuickFontIndent"), on ? 1 : 0); });
  connect(chkHangingFirstLine, &QCheckBox::toggled, this,
          [](bool on) { quickHost().setValue(QStringLiteral("QuickFontHangingFirstLine"), on ? 1 : 0); });
  connect(chkJustify, &QCheckBox::toggled, this,
          [](bool on) { quickHost().setValue(QStringLiteral("QuickFontJustify"), on ? 1 : 0); });
  connect(chkLineSpacing, &QCheckBox::toggled, this,
          [](bool on) { quickHost().setValue(QStringLiteral("QuickFontRemoveSpacing"), on ? 1 : 0); });
  connect(chkAlwaysUseThisColour, &QCheckBox::toggled, this,
          [](bool on) { quickHost().setSetting(QStringLiteral("QuickFontUseColours"), on ? 1 : 0); });
  connect(cmdSetColours, &QPushButton::clicked, this, [this] { cmdSetColours_Click(); });
  connect(cmdCustomDefault, &QPushButton::clicked, this, [this] { cmdCustomDefault_Click(); });
}

void frmQuickNameSize::showColourSample() {
  if (!lblColour) return;
  Host &h = quickHost();
  const QColor fore = quickColour(long(h.setting(QStringLiteral("QuickFontTextColour"), 0).toLongLong()));
  const QColor back = quickColour(quickBackColour());
  lblColour->setStyleSheet(QStringLiteral("color: %1; background-color: %2").arg(fore.name(), back.name()));
}

void frmQuickNameSize::cmdSetColours_Click() {
  Host &h = quickHost();
  h.DialogResult = 0;
  h.showTextColoursDialog();
  // Closed without a choice: the sample and the text stay as they were.
  if (h.DialogResult != 1) {
    h.DialogResult = 0;
    return;
  }
  h.DialogResult = 0;
  const int target = std::clamp(h.keptValue(QStringLiteral("ColourTarget"), 0).toInt(), 0, 2);
  h.setValue(QStringLiteral("QuickFontColourMode"), target);
  if (target != 2)
    h.setSetting(QStringLiteral("QuickFontTextColour"), h.value(QStringLiteral("TextForeColour"), 0).toLongLong());
  if (target != 1)
    h.setSetting(QStringLiteral("QuickFontBackColour"), h.value(QStringLiteral("TextBackColour"), 0xFFFFFF).toLongLong());
  showColourSample();
  h.setValue(QStringLiteral("ColoursChosen"), 1);
  ApplyQuickColours();
}

void frmQuickNameSize::cmdCustomDefault_Click() {
  if (!customDefaultFonts()) {
    ShowOptionNotAvailable();
    return;
  }
  customDefaultFonts()(this);
}

frmQuickNameSize::frmQuickNameSize(const QuickFontForm &form, QWidget *parent) : QDialog(parent), form_(form) {
  buildForm();
}

QuickFontForm finderQuickFontForm() {
  static QuickFontMemory memory;
  static const QString offsetKey = QStringLiteral("PlainWindow.SuperscriptOffset");
  QuickFontForm form;
  form.caption = QStringLiteral("Set font name and size");
  form.memory = &memory;
  form.sortedNames = true;
  form.sizes = quickFontSizes();
  form.attributes = {QStringLiteral("--------"),  QStringLiteral("Normal"),      QStringLiteral("Boldface"),
                     QStringLiteral("Italic"),    QStringLiteral("Underline"),   QStringLiteral("Uppercase"),
                     QStringLiteral("Lowercase"), QStringLiteral("Small caps"),  QStringLiteral("Superscript"),
                     QStringLiteral("Subscript"), QStringLiteral("Strikthru"),   QStringLiteral("Protected"),
                     QStringLiteral("Red marking"), QStringLiteral("Faded text")};
  form.onlyThis = QStringLiteral("&Only this attribute");
  form.offsets = {QStringLiteral("24"), QStringLiteral("32"), QStringLiteral("40"), QStringLiteral("48")};
  form.offset = [] { return Host::current().keptValue(offsetKey, 24).toInt(); };
  form.setOffset = [](int value) { Host::current().keepValue(offsetKey, value); };
  form.offsetTakenAsTyped = true;
  return form;
}

void frmQuickNameSize::buildForm() {
  const QuickFontForm &f = *form_;
  QuickFontMemory &memory = *f.memory;
  setObjectName(QStringLiteral("frmQuickNameSize"));
  setWindowTitle(f.caption);
  if (f.setsDialogResult) quickHost().DialogResult = 0;

  lstName = objectNamed(new QListWidget(this), "lstName");
  lstSize = objectNamed(new QListWidget(this), "lstSize");
  lstAttr = objectNamed(new QListWidget(this), "lstAttr");
  if (f.names.isEmpty()) {
    QStringList names = quickFontNames();
    if (f.sortedNames) names.sort(Qt::CaseInsensitive);
    lstName->addItem(QStringLiteral("-----"));
    lstName->addItems(names);
  } else {
    lstName->addItems(f.names);
  }
  lstSize->addItems(f.sizes.isEmpty() ? quickFontSizes() : f.sizes);
  lstAttr->addItems(f.attributes);
  for (QListWidget *l : {lstName, lstSize, lstAttr}) l->setMinimumSize(150, 220);
  lstName->setMinimumWidth(230);
  auto restore = [](QListWidget *list, int row) { list->setCurrentRow(row >= 0 && row < list->count() ? row : 0); };
  restore(lstName, memory.nameIndex);
  restore(lstSize, memory.sizeIndex);
  restore(lstAttr, memory.attrIndex);

  auto button = [this](const char *caption, const char *name) {
    return objectNamed(new QPushButton(QString::fromUtf8(caption), this), name);
  };
  cmdApply = button("&Apply", "cmdApply");
  cmdCancel = button("&Cancel", "cmdCancel");
  cmdApply->setDefault(true);
  if (f.allFontsStart) cmdAllFonts = button("All &fonts", "cmdAllFonts");
  if (!f.onlyThis.isEmpty()) {
    chkOnlyThis = objectNamed(new QCheckBox(f.onlyThis, this), "chkOnlyThis");
    chkOnlyThis->setChecked(memory.onlyThis);
  }

  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Font name"), this), 0, 0);
  grid->addWidget(new QLabel(QStringLiteral("Size"), this), 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Attribute"), this), 0, 2);
  grid->addWidget(lstName, 1, 0);
  grid->addWidget(lstSize, 1, 1);
  grid->addWidget(lstAttr, 1, 2);
  grid->setColumnStretch(0, 3);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(2, 2);
  auto *side = new QVBoxLayout;
  for (QPushButton *b : {cmdApply, cmdCancel, cmdAllFonts})
    if (b) side->addWidget(b);
  if (chkOnlyThis) side->addWidget(chkOnlyThis);
  auto *optionsRow = new QHBoxLayout;
  if (!f.optionsLabel.isEmpty()) optionsRow->addWidget(new QLabel(f.optionsLabel, this));
  for (const QuickFontOption &o : f.options) {
    auto *box = objectNamed(new QCheckBox(o.caption, this), o.name);
    box->setChecked(o.checked);
    if (o.toggled) connect(box, &QCheckBox::toggled, this, o.toggled);
    if (o.underLabel) optionsRow->addWidget(box);
    else side->addWidget(box);
  }
  optionsRow->addStretch(1);
  side->addStretch(1);
  grid->addLayout(side, 1, 3);
  auto *layout = new QVBoxLayout(this);
  layout->addLayout(grid, 1);

  auto *colourRow = new QHBoxLayout;
  if (f.colours) {
    Picture2 = objectNamed(new QPushButton(QStringLiteral("Select colour"), this), "Picture2");
    Picture2->setToolTip(QStringLiteral("Select colour"));
    lblForeColour = objectNamed(new QLabel(f.colourLabel, this), "lblForeColour");
    lblLastUsed = objectNamed(new QLabel(f.lastUsedLabel, this), "lblLastUsed");
    lblLastUsed->setAlignment(Qt::AlignCenter);
    lblLastUsed->setMargin(4);
    lblLastUsed->setCursor(Qt::PointingHandCursor);
    lblLastUsed->setToolTip(f.lastUsedTip);
    lblLastUsed->installEventFilter(this);
    colourRow->addWidget(Picture2);
    colourRow->addWidget(lblForeColour);
    colourRow->addWidget(lblLastUsed);
    connect(Picture2, &QPushButton::clicked, this, [this] { Picture2_Click(); });
    // Black at every opening.
    colour_ = 0;
    showFormColours();
  }
  colourRow->addStretch(1);
  if (!f.offsets.isEmpty()) {
    cboSubSuper = objectNamed(new QComboBox(this), "cboSubSuper");
    cboSubSuper->setEditable(true);
    cboSubSuper->setInsertPolicy(QComboBox::NoInsert);
    cboSubSuper->setToolTip(QStringLiteral("Superscript offset"));
    cboSubSuper->addItems(f.offsets);
    const int offset = f.offset ? f.offset() : 0;
    const int entry = cboSubSuper->findText(QString::number(offset));
    if (entry >= 0 && (f.selectableOffsets < 0 || entry < f.selectableOffsets)) {
      cboSubSuper->setCurrentIndex(entry);
    } else {
      cboSubSuper->setCurrentIndex(-1);
      cboSubSuper->setEditText(QString::number(offset));
    }
    colourRow->addWidget(new QLabel(QStringLiteral("Superscript offset"), this));
    colourRow->addWidget(cboSubSuper);
    if (f.offsetTakenAsTyped) {
      connect(cboSubSuper, &QComboBox::currentTextChanged, this, [this](const QString &text) {
        bool ok = false;
        const int value = text.trimmed().toInt(&ok);
        if (ok && value >= 0 && value <= 32767 && form_->setOffset) form_->setOffset(value);
      });
    } else {
      connect(cboSubSuper, &QComboBox::textActivated, this, [this] { TakeSubSuperOffset(); });
      connect(cboSubSuper->lineEdit(), &QLineEdit::editingFinished, this, [this] {
        // Leaving the box for Cancel, or as the window closes, takes nothing
        // and says nothing.
        if (!closing_ && !cmdCancel->hasFocus()) TakeSubSuperOffset();
      });
    }
    if (f.enterInOffsetApplies) {
      // The box hands typed keys to its line past any filter there.
      cboSubSuper->installEventFilter(this);
      cboSubSuper->lineEdit()->installEventFilter(this);
    }
  }
  if (f.colours || cboSubSuper) layout->addLayout(colourRow);
  if (f.options.size() > 0 && !f.optionsLabel.isEmpty()) layout->addLayout(optionsRow);
  else delete optionsRow;
  if (f.lines) {
    cmdNoLine = button("&No line", "cmdNoLine");
    cmdDrawLine = button("&Single line", "cmdSingleLine");
    cmdDrawDoubleLine = button("&Double", "cmdDouble");
    auto *lines = new QHBoxLayout;
    for (QPushButton *b : {cmdNoLine, cmdDrawLine, cmdDrawDoubleLine}) lines->addWidget(b);
    lines->addStretch(1);
    layout->addLayout(lines);
    connect(cmdNoLine, &QPushButton::clicked, this, [this] { DrawLine(0); });
    connect(cmdDrawLine, &QPushButton::clicked, this, [this] { DrawLine(1); });
    connect(cmdDrawDoubleLine, &QPushButton::clicked, this, [this] { DrawLine(2); });
  }

  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0, f.controlFontKeepsTextBoxes ? UserFontReach::KeepTextBoxes : UserFontReach::AllControls);
  for (QListWidget *l : {lstName, lstSize, lstAttr}) {
    l->installEventFilter(this);
    connect(l, &QListWidget::itemDoubleClicked, this, [this] { ApplyQuickFontChoice(); });
  }
  connect(cmdApply, &QPushButton::clicked, this, [this] { ApplyQuickFontChoice(); });
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });
  if (cmdAllFonts) connect(cmdAllFonts, &QPushButton::clicked, this, [this] { cmdAllFonts_Click(); });
  adjustSize();
  QWidget *over = f.placement == QuickFontForm::Placement::OverParent       ? parentWidget()
                  : f.placement == QuickFontForm::Placement::OverMainWindow ? quickHost().mainWindow()
                                                                            : nullptr;
  if (over) move(over->geometry().center() - rect().center());
}

QuickFontFormResult frmQuickNameSize::showForm(const QuickFontForm &form, QWidget *parent) {
  frmQuickNameSize window(form, parent);
  runModal(window);
  return window.formResult_;
}

void frmQuickNameSize::showFormColours() {
  QPalette fore = lblForeColour->palette();
  fore.setColor(QPalette::WindowText, colourFromValue(colour_));
  lblForeColour->setPalette(fore);
  const QColor last = colourFromValue(form_->memory->lastUsedColour);
  QPalette ground = lblLastUsed->palette();
  ground.setColor(QPalette::Window, last);
  // The label's words stay readable on whatever colour it shows.
  ground.setColor(QPalette::WindowText, last.lightness() < 128 ? Qt::white : Qt::black);
  lblLastUsed->setPalette(ground);
  lblLastUsed->setAutoFillBackground(true);
}

void frmQuickNameSize::lblLastUsed_Click() {
  if (!form_ || !lblLastUsed) return;
  colour_ = form_->memory->lastUsedColour;
  showFormColours();
}

void frmQuickNameSize::applyForm() {
  const QuickFontForm &f = *form_;
  if (cboSubSuper && !f.offsetTakenAsTyped && !TakeSubSuperOffset()) return;
  QuickFontFormResult r;
  r.fontName = lstName->currentRow() > 0 ? lstName->currentItem()->text() : QString();
  r.size = lstSize->currentRow() > 0 ? lstSize->currentItem()->text().toInt() : 0;
  if (f.needNameAndSize && (r.fontName.isEmpty() || r.size == 0)) {
    msgBox(QStringLiteral("You must specify a Font Name and a Font Size."), mb::OkOnly | mb::Exclamation, QString(),
           this);
    return;
  }
  r.attribute = std::max(0, lstAttr->currentRow());
  r.attributeText = lstAttr->currentItem() ? lstAttr->currentItem()->text() : QString();
  r.onlyThis = chkOnlyThis && chkOnlyThis->isChecked();
  r.colour = colour_;
  r.applied = true;
  formResult_ = r;
  QuickFontMemory &memory = *f.memory;
  memory.nameIndex = std::max(0, lstName->currentRow());
  memory.sizeIndex = std::max(0, lstSize->currentRow());
  memory.attrIndex = r.attribute;
  memory.onlyThis = r.onlyThis;
  if (f.setsDialogResult) quickHost().DialogResult = 1;
  accept();
}

void frmQuickNameSize::done(int result) {
  closing_ = true;
  if (!form_ && quickHost().hasSetting(QStringLiteral("QuickFont.Top"))) {
    const TwipsRect place = placementOf(this);
    quickHost().setSetting(QStringLiteral("QuickFont.Top"), place.top);
    quickHost().setSetting(QStringLiteral("QuickFont.Left"), place.left);
  }
  QDialog::done(result);
}

void frmQuickNameSize::showModal(QWidget *parent) {
  frmQuickNameSize window(parent);
  runModal(window);
}

QuickFontChoice frmQuickNameSize::ask(const QString &fontName, const QString &fontSize, std::array<int, 7> &flags,
                                      QWidget *parent) {
  Host &h = quickHost();
  h.setValue(QStringLiteral("QuickFontApplied"), 0);
  h.setValue(QStringLiteral("FontStyleFlags"),
             QVariantList{flags[0], flags[1], flags[2], flags[3], flags[4], flags[5]});
  h.setValue(QStringLiteral("CurrentFontInfo"), QStringList{fontName, fontSize});
  showModal(parent);
  QuickFontChoice choice;
  const QVariantList out = h.value(QStringLiteral("FontStyleFlags")).toList();
  for (int k = 0; k < 6; ++k) flags[size_t(k)] = out.value(k).toInt() != 0 ? 1 : 0;
  choice.allSymbols = h.DialogResult == kAllSymbolsResult;
  choice.accepted = h.value(QStringLiteral("QuickFontApplied")).toInt() == 1;
  if (!choice.accepted) return choice;
  choice.fontName = h.value(QStringLiteral("QuickFontName")).toString();
  choice.size = h.value(QStringLiteral("QuickFontSize")).toInt();
  choice.fromFontDialog = h.value(QStringLiteral("QuickFontFromFontDialog")).toInt() == 1;
  choice.styleCode = choice.fromFontDialog ? 0 : h.value(QStringLiteral("QuickFontAttrIndex")).toInt();
  choice.noStyleChange = h.value(QStringLiteral("NoStyleChange")).toInt() == 1;
  choice.useColour = h.value(QStringLiteral("UseThisColour")).toInt() == 1;
  choice.colour = h.value(QStringLiteral("TextForeColour")).toLongLong();
  choice.subSuperOffset = h.value(QStringLiteral("SubSuperOffset")).toInt();
  return choice;
}

void frmQuickNameSize::storeFlags() {
  QVariantList flags;
  for (QCheckBox *b : chkStyle) flags << (b->isChecked() ? 1 : 0);
  quickHost().setValue(QStringLiteral("FontStyleFlags"), flags);
}

void frmQuickNameSize::showSampleStyles() {
  QFont f = txtSample->font();
  f.setBold(chkStyle[0]->isChecked());
  f.setItalic(chkStyle[1]->isChecked());
  f.setUnderline(chkStyle[2]->isChecked());
  f.setStrikeOut(chkStyle[3]->isChecked());
  txtSample->setFont(f);
}

void frmQuickNameSize::ShowFontSample() {
  const int points = txtSample->font().pointSize();
  const auto [sampleTwips, extra] = sampleHeights(points);
  txtSample->setFixedHeight(twipsToPixels(sampleTwips));
  txtSample->setPlainText(sampleText(points));
  showSampleStyles();
  if (!isVisible()) return;
  resize(width(), twipsToPixels(kQuickFontBaseHeight + extra));
  // Grown downwards for a large sample, the window would reach below the
  // screen with its buttons: it moves up as far as it must.
  if (const QScreen *s = screen()) {
    const QRect area = s->availableGeometry();
    const int below = frameGeometry().bottom() - area.bottom();
    if (below > 0) move(x(), std::max(area.top(), y() - below));
  }
}

bool frmQuickNameSize::TakeSubSuperOffset() {
  if (form_) {
    // A program's form: a whole number of twips from 0 to 32767 (a decimal
    // rounds), kept where the program keeps it.
    const QString typed = cboSubSuper->currentText();
    bool ok = false;
    const double value = typed.trimmed().toDouble(&ok);
    const double rounded = ok && std::isfinite(value) ? std::round(value) : -1;
    if (rounded < 0 || rounded > 32767) {
      msgBox(QStringLiteral("The superscript offset must be a whole number of twips from 0 to 32767:\r\n\r\n\"") +
                 typed.trimmed() + QStringLiteral("\"\r\n\r\nThe offset was not changed."),
             mb::OkOnly | mb::Exclamation, QString(), this);
      cboSubSuper->setEditText(QString::number(form_->offset ? form_->offset() : 0));
      cboSubSuper->setFocus();
      return false;
    }
    if (form_->setOffset) form_->setOffset(int(rounded));
    return true;
  }
  const QString text = cboSubSuper->currentText().trimmed();
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok && quickInt("QuickFontOffsetNeedsNumber") != 1) {
    // A text without a number is an offset of nothing.
    quickHost().setValue(QStringLiteral("SubSuperOffset"), 0);
    return true;
  }
  // Where the program asks for it (host value "QuickFontOffsetNeedsNumber"
  // 1) an empty box or one with letters is refused like a number out of
  // range, and the kept offset is shown again.
  const double rounded = ok ? std::round(value) : -1e9;
  if (!std::isfinite(rounded) || rounded < -32768 || rounded > 32767) {
    msgBox(QStringLiteral("The superscript offset must lie between -32768 and 32767:\r\n\r\n\"") + text +
               QStringLiteral("\""),
           mb::OkOnly | mb::Exclamation, QString(), this);
    cboSubSuper->setEditText(QString::number(quickInt("SubSuperOffset")));
    return false;
  }
  quickHost().setValue(QStringLiteral("SubSuperOffset"), int(rounded));
  return true;
}

void frmQuickNameSize::ApplyQuickFontChoice() {
  if (form_) {
    applyForm();
    return;
  }
  if (!TakeSubSuperOffset()) return;
  Host &h = quickHost();
  h.setValue(QStringLiteral("QuickFontName"), lstName->currentRow() > 0 ? lstName->currentItem()->text() : QString());
  h.setValue(QStringLiteral("QuickFontSize"), lstSize->currentRow() > 0 ? lstSize->currentItem()->text().toInt() : 0);
  h.setValue(QStringLiteral("QuickFontAttribute"), lstAttr->currentItem() ? lstAttr->currentItem()->text() : QString());
  h.setValue(QStringLiteral("QuickFontApplied"), 1);
  h.setValue(QStringLiteral("QuickFontFromFontDialog"), 0);
  keepListPosition("QuickFontNameIndex", std::max(0, lstName->currentRow()));
  keepListPosition("QuickFontSizeIndex", std::max(0, lstSize->currentRow()));
  keepListPosition("QuickFontAttrIndex", std::max(0, lstAttr->currentRow()));
  h.setValue(QStringLiteral("TextForeColour"), qint64(colour_));
  if (chkAlwaysUseThisColour) {
    // The colour pair goes to the caller's text exactly when the box asks
    // for it; the caller applies it with the paragraph boxes.
    h.setValue(QStringLiteral("ColoursChosen"), chkAlwaysUseThisColour->isChecked() ? 1 : 0);
    h.setValue(QStringLiteral("QuickFontColourMode"), 0);
    h.setSetting(QStringLiteral("QuickFontIndent"), chkIndent->isChecked() ? 1 : 0);
    h.setValue(QStringLiteral("QuickFontHangingFirstLine"), chkHangingFirstLine->isChecked() ? 1 : 0);
    h.setValue(QStringLiteral("QuickFontJustify"), chkJustify->isChecked() ? 1 : 0);
    h.setValue(QStringLiteral("QuickFontRemoveSpacing"), chkLineSpacing->isChecked() ? 1 : 0);
  }
  applied_ = true;
  accept();
}

void frmQuickNameSize::reject() {
  // A window closed without a choice leaves the caller's style flags as
  // they came in, so nothing ticked in passing reaches the text.
  if (!applied_ && !form_) {
    QVariantList flags;
    for (int f : flagsAtOpening_) flags << f;
    quickHost().setValue(QStringLiteral("FontStyleFlags"), flags);
  }
  QDialog::reject();
}

void frmQuickNameSize::cmdCancel_Click() { reject(); }

void frmQuickNameSize::cmdAllFonts_Click() {
  if (form_) {
    if (!form_->allFontsStart) return;
    QFont start = form_->allFontsStart();
    if (lstName->currentRow() > 0) start.setFamily(lstName->currentItem()->text());
    if (lstSize->currentRow() > 0) start.setPointSize(lstSize->currentItem()->text().toInt());
    const std::optional<QFont> font = ChooseFont(this, start);
    if (!font || font->family().isEmpty()) return;
    QuickFontFormResult &r = formResult_;
    r.fontName = font->family();
    r.size = font->pointSizeF() > 0 ? int(std::lround(font->pointSizeF())) : 0;
    r.fromFontDialog = true;
    r.bold = font->bold();
    r.italic = font->italic();
    r.underline = font->underline();
    r.strikethru = font->strikeOut();
    r.attribute = r.bold && !r.italic ? form_->boldAloneEntry : r.italic && !r.bold ? form_->italicAloneEntry : 0;
    r.attributeText = lstAttr->item(r.attribute) ? lstAttr->item(r.attribute)->text() : QString();
    r.onlyThis = chkOnlyThis && chkOnlyThis->isChecked();
    r.colour = colour_;
    r.applied = true;
    accept();
    return;
  }
  QFont current;
  const QString name = quickHost().value(QStringLiteral("QuickFontName")).toString();
  const int size = quickInt("QuickFontSize");
  if (!name.isEmpty()) current.setFamily(name);
  else if (lstName->currentRow() > 0) current.setFamily(lstName->currentItem()->text());
  if (size > 0) current.setPointSize(size);
  else if (lstSize->currentRow() > 0) current.setPointSize(lstSize->currentItem()->text().toInt());
  current.setBold(chkStyle[0]->isChecked());
  current.setItalic(chkStyle[1]->isChecked());
  current.setUnderline(chkStyle[2]->isChecked());
  current.setStrikeOut(chkStyle[3]->isChecked());
  const std::optional<QFont> font = ChooseFont(this, current);
  if (!font || font->family().isEmpty()) return;
  Host &h = quickHost();
  h.setValue(QStringLiteral("QuickFontName"), font->family());
  h.setValue(QStringLiteral("QuickFontSize"), font->pointSizeF() > 0 ? int(std::lround(font->pointSizeF())) : 0);
  h.setValue(QStringLiteral("QuickFontApplied"), 1);
  h.setValue(QStringLiteral("QuickFontFromFontDialog"), 1);
  // The dialog's styles go back as the style flags; the attribute stays
  // "no conversion", since its positions mean case changes to the caller.
  h.setValue(QStringLiteral("QuickFontAttrIndex"), 0);
  h.setValue(QStringLiteral("QuickFontAttribute"), lstAttr->item(0)->text());
  chkStyle[0]->setChecked(font->bold());
  chkStyle[1]->setChecked(font->italic());
  chkStyle[2]->setChecked(font->underline());
  chkStyle[3]->setChecked(font->strikeOut());
  storeFlags();
  applied_ = true;
  accept();
}

void frmQuickNameSize::cmdAllSymbols_Click() {
  quickHost().DialogResult = kAllSymbolsResult;
  reject();
}

void frmQuickNameSize::cmdSymbols_Click() {
  Host &h = quickHost();
  h.setValue(QStringLiteral("ChosenSymbol"), QString());
  // The character goes to the caller's text; without one it is only
  // collected, never typed into this window's own offset box.
  const QVariant before = h.value(QStringLiteral("SymbolInsertTarget"));
  if (!before.value<QObject *>()) {
    // Where the program asks for it (host value "QuickFontCharsNoTarget"
    // 1) the box opens here without a target, so nothing is typed.
    QObject *text = quickInt("QuickFontCharsNoTarget") == 1
                        ? nullptr
                        : h.value(QStringLiteral("QuickFontTarget")).value<QObject *>();
    h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(text ? text : this));
  }
  h.showCharacterTable();
  h.setValue(QStringLiteral("SymbolInsertTarget"), before);
}

void frmQuickNameSize::cmdShapes_Click() {
  Host &h = quickHost();
  const QVariant before = h.value(QStringLiteral("SymbolInsertTarget"));
  h.setValue(QStringLiteral("SymbolInsertTarget"), h.value(QStringLiteral("QuickFontTarget")));
  h.showSymbolsWindow();
  h.setValue(QStringLiteral("SymbolInsertTarget"), before);
}

void frmQuickNameSize::DrawLine(int kind) {
  if (form_) {
    if (!form_->lines) return;
    const ParagraphLine &line = kParagraphLines[std::clamp(kind, 0, 2)];
    form_->lines->setFrameStyle(line.frameStyle);
    form_->lines->setLineSpacing(line.lineSpacing);
    form_->lines->setIndentB(line.spaceAfter);
    form_->lines->setDataChanged(true);
    formResult_.lineSet = true;
    reject();
    return;
  }
  auto *target = qobject_cast<TextControl *>(quickHost().value(QStringLiteral("QuickFontTarget")).value<QObject *>());
  if (wordProcessorLists()) {
    // The document (0), the internal editor (1) and the quick clip box
    // (43) take the line; from anywhere else the window only closes.
    const int caller = quickInt("CallerCode");
    if ((caller == 0 || caller == 1 || caller == 43) && target) {
      const ParagraphLine &line = kParagraphLines[std::clamp(kind, 0, 2)];
      target->setFrameStyle(line.frameStyle);
      target->setLineSpacing(kind == 2 && caller == 43 ? 100 : line.lineSpacing);
      target->setIndentB(line.spaceAfter);
      target->setDataChanged(true);
      quickHost().setValue(QStringLiteral("QuickFontLineSet"), 1);
    }
    reject();
    return;
  }
  if (quickInt("CallerCode") != 1 || !target) {
    // Only the secondary text window's paragraphs take a line; "&No line"
    // still closes.
    if (kind == 0) reject();
    return;
  }
  const ParagraphLine &line = kParagraphLines[kind];
  target->setFrameStyle(line.frameStyle);
  target->setLineSpacing(line.lineSpacing);
  target->setIndentB(line.spaceAfter);
  target->setDataChanged(true);
  reject();
}

void frmQuickNameSize::cmdZeroBaseline_Click() {
  QObject *target = quickHost().value(QStringLiteral("QuickFontTarget")).value<QObject *>();
  if (auto *t = qobject_cast<TextControl *>(target)) {
    t->setBaseLine(0);
    // The caller marks its text altered after the window.
    if (wordProcessorLists()) quickHost().setValue(QStringLiteral("QuickFontLineSet"), 1);
  } else if (auto *edit = qobject_cast<QTextEdit *>(target)) {
    QTextCharFormat normal;
    normal.setVerticalAlignment(QTextCharFormat::AlignNormal);
    edit->mergeCurrentCharFormat(normal);
  }
}

void frmQuickNameSize::Picture2_Click() {
  if (form_) {
    const long chosen = PickColour(this, true, colour_);
    // A cancel, or black, leaves both colours as they are.
    if (chosen <= 0) return;
    colour_ = form_->memory->lastUsedColour = chosen;
    showFormColours();
    return;
  }
  const long chosen = PickColour(this, true, colour_);
  // Black is a colour like any other; only a cancel (-1) changes nothing,
  // and black too where the program sets host value
  // "ColoursBlackIsNoChoice" 1.
  if (chosen < 0 || (chosen == 0 && quickInt("ColoursBlackIsNoChoice") == 1)) return;
  colour_ = chosen;
  quickHost().setValue(QStringLiteral("TextForeColour"), qint64(colour_));
  lblForeColour->setStyleSheet(QStringLiteral("color: %1").arg(quickColour(colour_).name()));
  Picture2->setStyleSheet(QStringLiteral("background-color: %1").arg(quickColour(colour_).name()));
}

bool frmQuickNameSize::eventFilter(QObject *watched, QEvent *event) {
  if (form_) {
    if (watched == lblLastUsed && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
      lblLastUsed_Click();
      return true;
    }
    if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto *k = static_cast<QKeyEvent *>(event);
    if (cboSubSuper && form_->enterInOffsetApplies && (watched == cboSubSuper || watched == cboSubSuper->lineEdit()) &&
        (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
      // Enter in the offset box applies as the default button does, but an
      // offset that is refused keeps the window open.
      ApplyQuickFontChoice();
      return true;
    }
    // The lists' own keys; with Ctrl or Alt a key is the window's shortcut.
    if ((watched == lstName || watched == lstSize || watched == lstAttr) &&
        !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      if (k->key() == Qt::Key_Escape) {
        cmdCancel_Click();
        return true;
      }
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Minus ||
          k->text() == QStringLiteral("-")) {
        ApplyQuickFontChoice();
        return true;
      }
    }
    return QDialog::eventFilter(watched, event);
  }
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (watched == cmdZeroBaseline && key == Qt::Key_Escape) {
      cmdCancel_Click();
      return true;
    }
    if (watched == lstName || watched == lstSize || watched == lstAttr) {
      if (key == Qt::Key_Escape) {
        cmdCancel_Click();
        return true;
      }
      if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Minus) {
        ApplyQuickFontChoice();
        return true;
      }
    }
  }
  return QDialog::eventFilter(watched, event);
}

std::optional<QuickFont> askFileListQuickFont(const QuickFont &current) {
  std::array<int, 7> flags{};
  flags[0] = current.bold ? 1 : 0;
  const QuickFontChoice c =
      frmQuickNameSize::ask(current.name, QString::number(current.size), flags, QApplication::activeModalWidget());
  if (!c.accepted) return std::nullopt;
  return QuickFont{c.fontName.isEmpty() ? current.name : c.fontName, c.size > 0 ? c.size : current.size, flags[0] == 1};
}

}  // namespace vh
