#include "common/text_windows/text_colours_dialog.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_receivers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/colour_chooser.h"

namespace vh {

namespace {
const QString kColoursPlace = QStringLiteral("TextColours");
constexpr long kPaperWhite = 0xFFFFFF, kPaperCream = 0xF7FFFF;
const char *const kEntries[] = {" Blue",   " Red",    " Green",    " Brown", " Grey",  " Faded", " Black",
                                " Yellow", " Burgundy", " Blue", " Green", " Black", " Orange"};

long keptColourValue(const char *name, long fallback) {
  return long(Host::current().keptValue(QLatin1String(name), qlonglong(fallback)).toLongLong());
}
void keepColourValue(const char *name, long value) { Host::current().keepValue(QLatin1String(name), qlonglong(value)); }

void paint(QLabel *label, long fore, long back) {
  QPalette p = label->palette();
  if (fore >= 0)
    if (const auto c = resolveColourValue(fore)) p.setColor(QPalette::WindowText, *c);
  if (back >= 0)
    if (const auto c = resolveColourValue(back)) {
      p.setColor(QPalette::Window, *c);
      // A swatch of a colour alone still has to show its word: black text
      // (the usual choice) on a black swatch showed a blank box.
      if (fore < 0) p.setColor(QPalette::WindowText, c->lightness() < 128 ? Qt::white : Qt::black);
    }
  label->setAutoFillBackground(true);
  label->setPalette(p);
}
}  // namespace

ColourPair colourListPair(int position, bool compact, bool fileManagerForm) {
  // The file manager's form has the darker grey.
  if (compact && fileManagerForm && position == 4) return {0x808080, kPaperWhite};
  switch (position) {
    case 0: return {0xFF0000, kPaperWhite};
    case 1: return {0x0000FF, kPaperWhite};
    case 2: return {0x00C000, kPaperWhite};
    case 3: return {0x404080, kPaperWhite};
    case 4: return {0xC0C0C0, kPaperWhite};
    case 5: return {0xE0E0E0, kPaperWhite};
    case 6: return {0x000000, kPaperWhite};
    case 7: return {0x000000, 0x80FFFF};
    case 8: return {kPaperWhite, 0x0040C0};
    case 9: return {kPaperWhite, 0xFF8080};
    case 10: return {kPaperWhite, 0x00C000};
    case 11: return compact ? ColourPair{0x000000, 0xC0C0C0} : ColourPair{kPaperWhite, 0x808080};
    case 12: return {0x000000, 0x80C0FF};
    default: return {};
  }
}

std::optional<long> typedColourNumber(const QString &text) {
  const QString t = text.trimmed();
  if (t.isEmpty()) return std::nullopt;
  for (const QChar c : t)
    if (!c.isDigit() && c != QLatin1Char('.')) return std::nullopt;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || v < 0 || v > 0xFFFFFF) return std::nullopt;
  return long(std::lround(v));
}

frmSetForegroundColour::frmSetForegroundColour(QWidget *parent) : QDialog(parent) {
  Host &host = Host::current();
  compact = host.value(QStringLiteral("ColoursCompact"), 0).toInt() == 1;
  fileManagerForm = compact && host.value(QStringLiteral("ColoursFileManagerForm"), 0).toInt() == 1;
  setObjectName(QStringLiteral("frmSetForegroundColour"));
  setWindowTitle(compact ? QStringLiteral("Colours for selected text") : QStringLiteral("Set colours"));
  TextForeColour = long(host.value(QStringLiteral("TextForeColour"), 0).toLongLong());
  TextBackColour = long(host.value(QStringLiteral("TextBackColour"), qlonglong(kPaperWhite)).toLongLong());
  DefaultForeColour = keptColourValue("DefaultForeColour", 0);
  DefaultBackColour = keptColourValue("DefaultBackColour", kPaperWhite);
  AltYForeColour = keptColourValue("AltYForeColour", 0);
  AltYBackColour = keptColourValue("AltYBackColour", 0x00FFFF);
  AltGForeColour = keptColourValue("AltGForeColour", 0);
  AltGBackColour = keptColourValue("AltGBackColour", 0x00FF00);

  auto *layout = new QVBoxLayout(this);
  // The four frames of the full form stand two by two: one above the other
  // they are taller than a 1280 x 720 screen, and Close went below it.  The
  // compact form, with two of them hidden, keeps its one column.
  auto *frames = new QGridLayout;
  layout->addLayout(frames);
  auto addFrame = [this, frames](QGroupBox *frame, int place) {
    if (compact) frames->addWidget(frame, place, 0);
    else frames->addWidget(frame, place / 2, place % 2, Qt::AlignTop);
  };
  auto button = [this](QWidget *owner, QGridLayout *grid, const char *name, const QString &caption, int row, int col,
                       std::function<void()> run) {
    auto *b = objectNamed(new QPushButton(caption, owner), name);
    b->setAutoDefault(false);
    grid->addWidget(b, row, col);
    connect(b, &QPushButton::clicked, this, std::move(run));
    return b;
  };
  auto sample = [](QWidget *owner, QGridLayout *grid, const char *name, int row, int col) {
    auto *l = objectNamed(new QLabel(QStringLiteral("  Sample  "), owner), name);
    l->setFrameShape(QFrame::Box);
    grid->addWidget(l, row, col);
    return l;
  };
  auto *selected = new QGroupBox(QStringLiteral(" Colours for selected text "), this);
  auto *g1 = new QGridLayout(selected);
  lstColourOptions = objectNamed(new QListWidget(selected), "lstColourOptions");
  for (const char *e : kEntries) lstColourOptions->addItem(QLatin1String(e));
  // The compact form's last but one pair is black on grey, and so named.
  if (compact) lstColourOptions->item(11)->setText(QStringLiteral(" Grey"));
  g1->addWidget(lstColourOptions, 0, 0, 6, 1);
  connect(lstColourOptions, &QListWidget::itemDoubleClicked, this, [this] { cmdApply_Click(); });
  cmdApply = button(selected, g1, "cmdApply", QStringLiteral("&Apply"), 0, 1, [this] { cmdApply_Click(); });
  cmdCancel = button(selected, g1, "cmdCancel", compact ? QStringLiteral("&Close") : QStringLiteral("&Cancel"), 1, 1,
                     [this] { cmdCancel_Click(); });
  cmdOtherFore = button(selected, g1, "cmdOtherFore", QStringLiteral("Other fore"), 2, 1, [this] { cmdOtherFore_Click(); });
  lblOtherFore = sample(selected, g1, "lblOtherFore", 2, 2);
  cmdOtherBack = button(selected, g1, "cmdOtherBack", QStringLiteral("Other back"), 3, 1, [this] { cmdOtherBack_Click(); });
  lblOtherBack = sample(selected, g1, "lblOtherBack", 3, 2);
  addFrame(selected, 0);

  auto *background = new QGroupBox(QStringLiteral(" Colours for background "), this);
  background->setObjectName(QStringLiteral("BackgroundFrame"));
  // A caller whose choice is a background sets "ColoursEmphasiseBackground"
  // to 1: the frame's caption is then blue.
  if (host.value(QStringLiteral("ColoursEmphasiseBackground"), 0).toInt() == 1)
    background->setStyleSheet(QStringLiteral("QGroupBox#BackgroundFrame::title { color: blue; }"));
  auto *g2 = new QGridLayout(background);
  cmdForeground = button(background, g2, "cmdForeground", QStringLiteral("&Foreground"), 0, 0,
                         [this] { cmdForeground_Click(); });
  lblForeground = sample(background, g2, "lblForeground", 0, 1);
  cmdBackground = button(background, g2, "cmdBackground",
                         fileManagerForm ? QStringLiteral("&Background") : QStringLiteral("Backgroun&d"), 1, 0,
                         [this] { cmdBackground_Click(); });
  lblBackground = sample(background, g2, "lblBackground", 1, 1);
  cmdApplyForegroundValue = button(background, g2, "cmdApplyForegroundValue", QStringLiteral("Foreground"), 0, 2,
                                   [this] { cmdApplyForegroundValue_Click(); });
  cmdSetBothValues =
      button(background, g2, "cmdSetBothValues", QStringLiteral("Both"), 1, 2, [this] { cmdSetBothValues_Click(); });
  cmdApplyCustomValues = button(background, g2, "cmdApplyCustomValues", QStringLiteral("Set back&ground"), 2, 2,
                                [this] { cmdApplyCustomValues_Click(); });
  chkUseBackgroundAlways =
      objectNamed(new QCheckBox(QStringLiteral("Use background for all texts"), background), "chkUseBackgroundAlways");
  g2->addWidget(chkUseBackgroundAlways, 2, 0, 1, 2);
  chkPrintViewBackColour =
      objectNamed(new QCheckBox(QStringLiteral("Dark background for page view"), background), "chkPrintViewBackColour");
  g2->addWidget(chkPrintViewBackColour, 3, 0, 1, 2);
  addFrame(background, 1);

  auto *other = new QGroupBox(this);
  auto *g3 = new QGridLayout(other);
  cmdGetCurrentColours = button(other, g3, "cmdGetCurrentColours", QStringLiteral("Get colours in c&urrent text"), 0, 0,
                                [this] { cmdGetCurrentColours_Click(); });
  cmdColourAsNumber =
      button(other, g3, "cmdColourAsNumber", QStringLiteral("Colour as number"), 1, 0, [this] { cmdColourAsNumber_Click(); });
  txtColourAsNumber = objectNamed(new QLineEdit(other), "txtColourAsNumber");
  txtColourAsNumber->setReadOnly(true);
  g3->addWidget(txtColourAsNumber, 1, 1);
  lblNumberColour = sample(other, g3, "lblNumberColour", 1, 2);
  cmdCreamBackground = button(other, g3, "cmdCreamBackground", QStringLiteral("&Use cream-coloured background"), 2, 0,
                              [this] { cmdCreamBackground_Click(); });
  const char *options[] = {"Set both colours", "Only foreground", "Only background"};
  for (int i = 0; i < 3; ++i) {
    Option1[i] = new QRadioButton(QLatin1String(options[i]), other);
    Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
    g3->addWidget(Option1[i], 3 + i, 0);
  }
  addFrame(other, 2);

  auto *hotkeys = new QGroupBox(QStringLiteral(" Settings for hotkeys "), this);
  auto *g4 = new QGridLayout(hotkeys);
  cmdAltY_Fore = button(hotkeys, g4, "cmdAltY_Fore", QStringLiteral("F&ore"), 0, 0, [this] { cmdAltY_Click(true); });
  cmdAltY_Back = button(hotkeys, g4, "cmdAltY_Back", QStringLiteral("&Back"), 0, 1, [this] { cmdAltY_Click(false); });
  lblAltY = sample(hotkeys, g4, "lblAltY", 0, 2);
  txtColourFore = objectNamed(new QLineEdit(hotkeys), "txtColourFore");
  txtColourBack = objectNamed(new QLineEdit(hotkeys), "txtColourBack");
  g4->addWidget(txtColourFore, 1, 0);
  g4->addWidget(txtColourBack, 1, 1);
  connect(txtColourFore, &QLineEdit::textEdited, this, [this] { typedAltY(true); });
  connect(txtColourBack, &QLineEdit::textEdited, this, [this] { typedAltY(false); });
  chkAltY_Strikethru = objectNamed(new QCheckBox(QStringLiteral("Use strikethru"), hotkeys), "chkAltY_Strikethru");
  g4->addWidget(chkAltY_Strikethru, 1, 2);
  cmdAltG_Fore = button(hotkeys, g4, "cmdAltG_Fore", QStringLiteral("Fo&re"), 2, 0, [this] { cmdAltG_Click(true); });
  cmdAltG_Back = button(hotkeys, g4, "cmdAltG_Back", QStringLiteral("Bac&k"), 2, 1, [this] { cmdAltG_Click(false); });
  lblAltG = sample(hotkeys, g4, "lblAltG", 2, 2);
  g4->addWidget(new QLabel(QStringLiteral("Symbol(s) put before + after this colour"), hotkeys), 3, 0, 1, 3);
  txtAltG_MarkerSymbol = objectNamed(new QLineEdit(hotkeys), "txtAltG_MarkerSymbol");
  txtAltG_MarkerAfterSymbol = objectNamed(new QLineEdit(hotkeys), "txtAltG_MarkerAfterSymbol");
  g4->addWidget(txtAltG_MarkerSymbol, 4, 0);
  g4->addWidget(txtAltG_MarkerAfterSymbol, 4, 1);
  cmdAltGLeft = button(hotkeys, g4, "cmdAltGLeft", QStringLiteral("<"), 5, 0, [this] { cmdAltGMarker_Click(true); });
  cmdAltGRight = button(hotkeys, g4, "cmdAltGRight", QStringLiteral(">"), 5, 1, [this] { cmdAltGMarker_Click(false); });
  connect(txtAltG_MarkerSymbol, &QLineEdit::textChanged, this,
          [](const QString &t) { Host::current().keepValue(QStringLiteral("AltGMarkerBefore"), t); });
  connect(txtAltG_MarkerAfterSymbol, &QLineEdit::textChanged, this,
          [](const QString &t) { Host::current().keepValue(QStringLiteral("AltGMarkerAfter"), t); });
  addFrame(hotkeys, 3);
  auto chooser = [this](QWidget *owner, QGridLayout *grid, const char *name, int row, int col, ChooserTarget target) {
    auto *b = objectNamed(new QPushButton(owner), name);
    b->setIcon(eightColourIcon());
    b->setToolTip(QStringLiteral("Eight colours"));
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    b->setAutoDefault(false);
    grid->addWidget(b, row, col);
    connect(b, &QPushButton::clicked, this, [this, target] { chooseColour_Click(target); });
    return b;
  };
  btnColourFore3 = chooser(selected, g1, "btnColourFore3", 2, 3, ChooserTarget::TextFore);
  btnColourBack3 = chooser(selected, g1, "btnColourBack3", 3, 3, ChooserTarget::TextBack);
  btnColourFore2 = chooser(background, g2, "btnColourFore2", 0, 3, ChooserTarget::DefaultFore);
  btnColourBack2 = chooser(background, g2, "btnColourBack2", 1, 3, ChooserTarget::DefaultBack);
  btnColourFore = chooser(hotkeys, g4, "btnColourFore", 0, 3, ChooserTarget::AltYFore);
  btnColourBack = chooser(hotkeys, g4, "btnColourBack", 0, 4, ChooserTarget::AltYBack);
  btnColourFore4 = chooser(hotkeys, g4, "btnColourFore4", 2, 3, ChooserTarget::AltGFore);
  btnColourBack4 = chooser(hotkeys, g4, "btnColourBack4", 2, 4, ChooserTarget::AltGBack);
  cmdCloseWindow = objectNamed(new QPushButton(QStringLiteral("Close &window"), this), "cmdCloseWindow");
  cmdCloseWindow->setAutoDefault(false);
  connect(cmdCloseWindow, &QPushButton::clicked, this, [this] { finish(-1); });
  layout->addWidget(cmdCloseWindow);

  connect(chkUseBackgroundAlways, &QCheckBox::clicked, this, [this](bool on) {
    Host::current().keepValue(QStringLiteral("UseBackgroundAlways"), on ? 1 : 0);
    if (on) keepColourValue("AllTextsBackColour", DefaultBackColour);
  });
  connect(chkPrintViewBackColour, &QCheckBox::clicked, this,
          [](bool on) { Host::current().keepValue(QStringLiteral("DarkPageViewBackground"), on ? 1 : 0); });

  if (compact) {
    // The compact variant: the list with its thirteen samples, the two
    // custom colours with "Apply custom &values", the Alt-Y and Alt-G
    // marking colours with the Alt-Y marker, and the page-view option;
    // none of the eight-colour choosers.
    for (QWidget *w : QList<QWidget *>{other, cmdCloseWindow, cmdApplyForegroundValue, cmdSetBothValues,
                                       chkUseBackgroundAlways, cmdOtherFore, cmdOtherBack, lblOtherFore,
                                       lblOtherBack, txtColourFore, txtColourBack, chkAltY_Strikethru,
                                       txtAltG_MarkerSymbol, txtAltG_MarkerAfterSymbol, cmdAltGLeft, cmdAltGRight,
                                       btnColourFore, btnColourBack, btnColourFore2, btnColourBack2, btnColourFore3,
                                       btnColourBack3, btnColourFore4, btnColourBack4})
      if (!fileManagerForm || (w != cmdOtherFore && w != cmdOtherBack && w != lblOtherFore && w != lblOtherBack))
        w->hide();
    for (QLabel *l : hotkeys->findChildren<QLabel *>())
      if (l != lblAltY && l != lblAltG) l->hide();
    hotkeys->setTitle(QString());
    cmdAltY_Fore->setText(QStringLiteral("Fo&re"));
    cmdAltY_Back->setText(QStringLiteral("Bac&k"));
    cmdAltG_Fore->setText(QStringLiteral("F&ore"));
    cmdAltG_Back->setText(QStringLiteral("&Back"));
    lblAltY->setText(QStringLiteral("Test"));
    lblAltG->setText(QStringLiteral("Test"));
    g4->addWidget(new QLabel(QStringLiteral("Symbol(s) put before + after"), hotkeys), 6, 0, 1, 3);
    g4->addWidget(new QLabel(QStringLiteral("this colour marking, <Alt-Y>"), hotkeys), 7, 0, 1, 2);
    txtAltY_Marker = objectNamed(new QLineEdit(hotkeys), "txtAltY_Marker");
    txtAltY_Marker->setText(host.keptValue(QStringLiteral("AltYMarkerSymbols")).toString());
    g4->addWidget(txtAltY_Marker, 7, 2);
    g4->addWidget(new QLabel(QStringLiteral("Determine colour for Alt-G"), hotkeys), 8, 0, 1, 3);
    // The Alt-G colours under their label.
    g4->addWidget(cmdAltG_Fore, 9, 0);
    g4->addWidget(cmdAltG_Back, 9, 1);
    g4->addWidget(lblAltG, 9, 2);
    g4->addWidget(new QLabel(QStringLiteral("N.B.: Alt-Z clears highlighting from text"), hotkeys), 10, 0, 1, 3);
    cmdApplyCustomValues->setText(QStringLiteral("Apply custom &values"));
    background->setTitle(QString());
    CustomTextColour = keptColourValue("CustomTextColour", 0);
    CustomBackColour = keptColourValue("CustomBackColour", 0);
    // One sample a choice, in its colours ("window": the window's colour).
    struct Sample {
      const char *caption;
      long fore, back;
    };
    const long brown = fileManagerForm ? 0x404080 : 0x0040C0, grey = fileManagerForm ? 0x808080 : 0xC0C0C0;
    const Sample samples[] = {{"Blue", 0xFF0000, -1},  {"Red", 0x0000FF, -1},      {"Green", 0x00C000, -1},
                              {"Brown", brown, -1},    {"Grey", grey, -1},         {"Faded", 0xE0E0E0, -1},
                              {"Black", 0x000000, -1}, {"Black", 0x000000, 0x80FFFF}, {"White", 0xFFFFFF, 0x0040C0},
                              {"White", 0xFFFFFF, 0xFF8080}, {"White", 0xFFFFFF, 0x00C000},
                              {"Black", 0x000000, 0xC0C0C0}, {"Black", 0x000000, 0x80C0FF}};
    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    for (const Sample &x : samples) {
      auto *l = new QLabel(QLatin1String(x.caption), selected);
      l->setObjectName(QStringLiteral("lblSample%1").arg(lblSamples.size()));
      paint(l, x.fore, x.back);
      if (x.back < 0) l->setAutoFillBackground(false);
      column->addWidget(l);
      lblSamples << l;
    }
    g1->addLayout(column, 0, 3, 6, 1);
  }

  if (compact && host.hasSetting(QStringLiteral("FootnoteMarkerLeft"))) {
    g4->addWidget(new QLabel(QStringLiteral("Footnote markers"), hotkeys), 11, 0);
    txtEndnoteCharLeft = objectNamed(new QLineEdit(hotkeys), "txtEndnoteCharLeft");
    txtEndnoteCharRight = objectNamed(new QLineEdit(hotkeys), "txtEndnoteCharRight");
    txtEndnoteCharLeft->setText(host.keptValue(QStringLiteral("FootnoteMarkerLeft")).toString());
    txtEndnoteCharRight->setText(host.keptValue(QStringLiteral("FootnoteMarkerRight")).toString());
    g4->addWidget(txtEndnoteCharLeft, 11, 1);
    g4->addWidget(txtEndnoteCharRight, 11, 2);
  }
  ApplyUserFontToControls(this, 0);
  const TwipsRect place = keptWindowPlacement(kColoursPlace);
  // Its size is its own: a program may keep only the place, top and left,
  // and a place never kept is 0 for both.
  if (place.width > 0 || place.left != 0 || place.top != 0)
    restoreWindowPlacement(this, TwipsRect{place.left, place.top, 0, 0}, host.mainWindow());
  customColours = false;
  lstColourOptions->setCurrentRow(std::clamp(host.keptValue(QStringLiteral("ColourListIndex"), 0).toInt(), 0, 12));
  txtAltG_MarkerSymbol->setText(host.keptValue(QStringLiteral("AltGMarkerBefore")).toString());
  txtAltG_MarkerAfterSymbol->setText(host.keptValue(QStringLiteral("AltGMarkerAfter")).toString());
  chkAltY_Strikethru->setChecked(host.keptValue(QStringLiteral("AltYStrikethru"), 0).toInt() == 1);
  chkPrintViewBackColour->setChecked(host.keptValue(QStringLiteral("DarkPageViewBackground"), 0).toInt() == 1);
  chkUseBackgroundAlways->setChecked(host.keptValue(QStringLiteral("UseBackgroundAlways"), 0).toInt() == 1);
  txtColourFore->setText(QString::number(AltYForeColour));
  txtColourBack->setText(QString::number(AltYBackColour));
  showColours();
  host.DialogResult = -1;
  Option1[std::clamp(host.keptValue(QStringLiteral("ColourTarget"), 0).toInt(), 0, 2)]->setChecked(true);
  ApplyWindowStyle(this);
}

void frmSetForegroundColour::showModal(QWidget *parent) {
  frmSetForegroundColour w(parent);
  runModal(w);
}

void frmSetForegroundColour::showColours() {
  paint(lblForeground, -1, compact ? CustomTextColour : DefaultForeColour);
  paint(lblBackground, -1, compact ? CustomBackColour : DefaultBackColour);
  paint(lblOtherFore, -1, TextForeColour);
  paint(lblOtherBack, -1, TextBackColour);
  paint(lblAltY, AltYForeColour, AltYBackColour);
  paint(lblAltG, AltGForeColour, AltGBackColour);
}

std::optional<long> frmSetForegroundColour::askColour(long start) {
  const long chosen = PickColour(this, true, start);
  if (chosen < 0) return std::nullopt;
  // Where the program asks for it (host value "ColoursBlackIsNoChoice" 1)
  // black from the colour dialog is no choice: the colour stays as it was.
  if (chosen == 0 && Host::current().value(QStringLiteral("ColoursBlackIsNoChoice"), 0).toInt() == 1)
    return std::nullopt;
  return chosen;
}

void frmSetForegroundColour::finish(int result) {
  Host::current().DialogResult = result;
  finishing_ = true;
  close();
}

void frmSetForegroundColour::cmdApply_Click() {
  Host &host = Host::current();
  // Where the program asks for it, "&Apply" with no row selected is no
  // choice: nothing is handed back.
  if (!customColours && lstColourOptions->currentRow() < 0 && !lstColourOptions->currentItem() &&
      host.value(QStringLiteral("ColoursNoRowNoChoice"), 0).toInt() == 1)
    return finish(-1);
  if (!customColours) {
    const ColourPair p = colourListPair(std::max(0, lstColourOptions->currentRow()), compact, fileManagerForm);
    TextForeColour = p.fore;
    TextBackColour = p.back;
  }
  host.setValue(QStringLiteral("TextForeColour"), qlonglong(TextForeColour));
  host.setValue(QStringLiteral("TextBackColour"), qlonglong(TextBackColour));
  if (!compact) {
    host.setValue(QStringLiteral("ColourApplyMode"), 1);
    if (host.value(QStringLiteral("FieldEditorOpen"), 0).toInt() != 1) {
      keepColourValue("LastForeColour", TextForeColour);
      keepColourValue("LastBackColour", TextBackColour);
    }
  }
  finish(1);
}

void frmSetForegroundColour::cmdCancel_Click() { finish(-1); }

void frmSetForegroundColour::cmdOtherFore_Click() {
  if (const auto c = askColour(TextForeColour)) {
    TextForeColour = *c;
    customColours = true;
    showColours();
  }
}

void frmSetForegroundColour::cmdOtherBack_Click() {
  if (const auto c = askColour(TextBackColour)) {
    TextBackColour = *c;
    customColours = true;
    showColours();
  }
}

void frmSetForegroundColour::cmdForeground_Click() {
  if (compact) {
    // The compact variant's "&Foreground": the text colour, the window stays.
    if (const auto c = askColour(TextForeColour)) {
      TextForeColour = CustomTextColour = *c;
      // In the file manager's form only "Other fore" and "Other back" make
      // "&Apply" keep their choice over the list's.
      if (!fileManagerForm) customColours = true;
      paint(lblForeground, -1, TextForeColour);
      Host::current().setValue(QStringLiteral("TextForeColour"), qlonglong(TextForeColour));
      Host::current().DialogResult = 1;
    }
    return;
  }
  if (const auto c = askColour(DefaultForeColour)) {
    DefaultForeColour = *c;
    keepColourValue("DefaultForeColour", DefaultForeColour);
    showColours();
  }
}

void frmSetForegroundColour::cmdBackground_Click() {
  if (compact) {
    // "Backgroun&d": the background colour, the window stays.
    if (const auto c = askColour(TextBackColour)) {
      TextBackColour = CustomBackColour = *c;
      if (!fileManagerForm) customColours = true;
      paint(lblBackground, -1, TextBackColour);
      Host::current().setValue(QStringLiteral("TextBackColour"), qlonglong(TextBackColour));
      Host::current().DialogResult = 1;
    }
    return;
  }
  if (const auto c = askColour(DefaultBackColour)) {
    DefaultBackColour = *c;
    keepColourValue("DefaultBackColour", DefaultBackColour);
    showColours();
  }
}

void frmSetForegroundColour::cmdApplyForegroundValue_Click() {
  Host &host = Host::current();
  TextForeColour = DefaultForeColour;
  host.setValue(QStringLiteral("TextForeColour"), qlonglong(TextForeColour));
  keepColourValue("DefaultForeColour", DefaultForeColour);
  host.setValue(QStringLiteral("ColourApplyMode"), 4);
  finish(1);
}

void frmSetForegroundColour::cmdSetBothValues_Click() {
  Host &host = Host::current();
  TextBackColour = DefaultBackColour;
  TextForeColour = DefaultForeColour;
  host.setValue(QStringLiteral("TextForeColour"), qlonglong(TextForeColour));
  host.setValue(QStringLiteral("TextBackColour"), qlonglong(TextBackColour));
  keepColourValue("DefaultForeColour", DefaultForeColour);
  keepColourValue("DefaultBackColour", DefaultBackColour);
  host.setValue(QStringLiteral("ColourApplyMode"), 3);
  finish(1);
}

void frmSetForegroundColour::cmdApplyCustomValues_Click() {
  Host &host = Host::current();
  if (compact) {
    // "Apply custom &values": the two custom samples as the pair.
    TextForeColour = CustomTextColour;
    TextBackColour = CustomBackColour;
    host.setValue(QStringLiteral("TextForeColour"), qlonglong(TextForeColour));
    host.setValue(QStringLiteral("TextBackColour"), qlonglong(TextBackColour));
    return finish(1);
  }
  TextBackColour = DefaultBackColour;
  host.setValue(QStringLiteral("TextBackColour"), qlonglong(TextBackColour));
  keepColourValue("DefaultBackColour", DefaultBackColour);
  host.setValue(QStringLiteral("ColourApplyMode"), 2);
  finish(1);
}

void frmSetForegroundColour::cmdGetCurrentColours_Click() {
  TextControl *text =
      qobject_cast<TextControl *>(Host::current().value(QStringLiteral("ColourSourceText")).value<QObject *>());
  // Opened by a window that names no text, it reads the program's active
  // document, as it does from the program's own command.
  if (!text)
    if (const std::optional<TextReceiver> active = textReceiver(0)) text = active->text;
  if (!text) return;
  const long back = text->textBkColor(), fore = text->foreColor();
  if (back >= 0) DefaultBackColour = back;
  if (fore >= 0) DefaultForeColour = fore;
  keepColourValue("DefaultForeColour", DefaultForeColour);
  keepColourValue("DefaultBackColour", DefaultBackColour);
  showColours();
}

void frmSetForegroundColour::cmdColourAsNumber_Click() {
  if (const auto c = askColour(AltGForeColour)) {
    txtColourAsNumber->setText(QString::number(*c));
    paint(lblNumberColour, -1, *c);
  }
}

void frmSetForegroundColour::cmdCreamBackground_Click() {
  Host &host = Host::current();
  TextForeColour = 0;
  TextBackColour = kPaperCream;
  host.setValue(QStringLiteral("TextForeColour"), qlonglong(0));
  host.setValue(QStringLiteral("TextBackColour"), qlonglong(kPaperCream));
  keepColourValue("LastForeColour", 0);
  keepColourValue("LastBackColour", kPaperCream);
  host.setValue(QStringLiteral("ColourApplyMode"), 1);
  finish(1);
}

void frmSetForegroundColour::cmdAltY_Click(bool fore) {
  long &colour = fore ? AltYForeColour : AltYBackColour;
  if (const auto c = askColour(colour)) {
    colour = *c;
    keepColourValue(fore ? "AltYForeColour" : "AltYBackColour", colour);
    (fore ? txtColourFore : txtColourBack)->setText(QString::number(colour));
    showColours();
  }
}

void frmSetForegroundColour::typedAltY(bool fore) {
  QLineEdit *box = fore ? txtColourFore : txtColourBack;
  // A text without any digit is no number, which is black.
  const bool noDigit = std::none_of(box->text().cbegin(), box->text().cend(), [](QChar c) { return c.isDigit(); });
  const std::optional<long> value = noDigit ? std::optional<long>(0) : typedColourNumber(box->text());
  // A number no colour has is refused; the colour stays what it was.
  if (!value) {
    box->setStyleSheet(QStringLiteral("color: red;"));
    box->setToolTip(QStringLiteral("A colour is a number from 0 to 16777215."));
    return;
  }
  box->setStyleSheet(QString());
  box->setToolTip(QString());
  (fore ? AltYForeColour : AltYBackColour) = *value;
  keepColourValue(fore ? "AltYForeColour" : "AltYBackColour", *value);
  showColours();
}

void frmSetForegroundColour::cmdAltG_Click(bool fore) {
  long &colour = fore ? AltGForeColour : AltGBackColour;
  if (const auto c = askColour(colour)) {
    colour = *c;
    keepColourValue(fore ? "AltGForeColour" : "AltGBackColour", colour);
    showColours();
  }
}

void frmSetForegroundColour::chooseColour_Click(ChooserTarget target) {
  const std::optional<long> c = chooseEightColour(this);
  if (!c) return;
  switch (target) {
    case ChooserTarget::TextFore:
    case ChooserTarget::TextBack:
      (target == ChooserTarget::TextFore ? TextForeColour : TextBackColour) = *c;
      customColours = true;
      break;
    case ChooserTarget::DefaultFore:
      DefaultForeColour = *c;
      keepColourValue("DefaultForeColour", DefaultForeColour);
      break;
    case ChooserTarget::DefaultBack:
      DefaultBackColour = *c;
      keepColourValue("DefaultBackColour", DefaultBackColour);
      break;
    case ChooserTarget::AltYFore:
    case ChooserTarget::AltYBack: {
      const bool fore = target == ChooserTarget::AltYFore;
      (fore ? AltYForeColour : AltYBackColour) = *c;
      keepColourValue(fore ? "AltYForeColour" : "AltYBackColour", *c);
      (fore ? txtColourFore : txtColourBack)->setText(QString::number(*c));
      break;
    }
    case ChooserTarget::AltGFore:
    case ChooserTarget::AltGBack: {
      const bool fore = target == ChooserTarget::AltGFore;
      (fore ? AltGForeColour : AltGBackColour) = *c;
      keepColourValue(fore ? "AltGForeColour" : "AltGBackColour", *c);
      break;
    }
  }
  showColours();
}

void frmSetForegroundColour::cmdAltGMarker_Click(bool before) {
  Host &host = Host::current();
  host.setValue(QStringLiteral("SymbolTarget"), before ? 66 : 67);
  host.setValue(QStringLiteral("SymbolInsertTarget"),
                QVariant::fromValue<QObject *>(before ? txtAltG_MarkerSymbol : txtAltG_MarkerAfterSymbol));
  host.showCharacterTable();
  host.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
}

void frmSetForegroundColour::keyPressEvent(QKeyEvent *event) {
  if (lstColourOptions->hasFocus() &&
      ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) || event->key() == Qt::Key_Minus)) {
    cmdApply_Click();
    return;
  }
  if (event->key() == Qt::Key_Escape) {
    finish(-1);
    return;
  }
  QDialog::keyPressEvent(event);
}

void frmSetForegroundColour::closeEvent(QCloseEvent *event) {
  Host &host = Host::current();
  int target = 0;
  for (int i = 0; i < 3; ++i)
    if (Option1[i]->isChecked()) target = i;
  host.keepValue(QStringLiteral("ColourTarget"), target);
  host.keepValue(QStringLiteral("AltGMarkerBefore"), txtAltG_MarkerSymbol->text());
  host.keepValue(QStringLiteral("AltGMarkerAfter"), txtAltG_MarkerAfterSymbol->text());
  host.keepValue(QStringLiteral("AltYStrikethru"), chkAltY_Strikethru->isChecked() ? 1 : 0);
  host.keepValue(QStringLiteral("ColourListIndex"), std::max(0, lstColourOptions->currentRow()));
  if (compact && !finishing_) host.DialogResult = -1;
  if (txtEndnoteCharLeft) {
    host.keepValue(QStringLiteral("FootnoteMarkerLeft"), txtEndnoteCharLeft->text());
    host.keepValue(QStringLiteral("FootnoteMarkerRight"), txtEndnoteCharRight->text());
  }
  if (compact) {
    host.keepValue(QStringLiteral("AltYMarkerSymbols"), txtAltY_Marker->text());
    keepColourValue("CustomTextColour", CustomTextColour);
    keepColourValue("CustomBackColour", CustomBackColour);
  }
  keepWindowPlacement(this, kColoursPlace);
  QDialog::closeEvent(event);
}

}  // namespace vh
