#include "word_processor/editing_aids/heading_fonts_window.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/window_placement.h"
#include "common/file_dialogs/file_pick.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/text_windows/character_table.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/file_choosers/scribe_picker.h"

namespace vh::scribe {

namespace {

constexpr int kHeadingFontFileLine = 898, kSmartCaseLine = 1191, kTopLine = 1072, kLeftLine = 1073;
constexpr int kDefaultFontLines[4] = {line::DefaultFontName, line::DefaultFontSize, 822, 823};
constexpr int kCustomFontLines[4] = {97, 325, 824, 825};
const QString kHeadingFilePattern = QStringLiteral("*.lst;*.cfl;*.txt;*.asc");

QFont fontOf(const QString &name, int size, int bold, int italic) {
  QFont f;
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(size);
  f.setBold(bold != 0);
  f.setItalic(italic != 0);
  return f;
}

QColor colourOf(long windowsColour) {
  return QColor(int(windowsColour & 0xFF), int(windowsColour >> 8 & 0xFF), int(windowsColour >> 16 & 0xFF));
}

}  // namespace

QString shortHeadingFileFolder(const QString &path) {
  const QChar sep = QLatin1Char('/');
  const qsizetype last = path.lastIndexOf(sep);
  if (last < 0) return QString();
  const QString folder = path.left(last);
  if (path.count(sep) < 3) return folder;
  const qsizetype secondLast = folder.lastIndexOf(sep, folder.lastIndexOf(sep) - 1);
  return folder.left(3) + QStringLiteral("...") + folder.mid(secondLast);
}

frmFontsForAltDigit::frmFontsForAltDigit(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFontsForAltDigit"));
  setWindowTitle(QStringLiteral("Fonts for headings in text"));
  auto button = [this](const QString &caption, const QString &name) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(name);
    b->setAutoDefault(false);
    return b;
  };
  auto check = [this](const QString &caption, const QString &name) {
    auto *c = new QCheckBox(caption, this);
    c->setObjectName(name);
    return c;
  };
  auto *headings = new QGroupBox(QStringLiteral(" Headings "), this);
  auto *grid = new QGridLayout(headings);
  for (int i = 0; i < 4; ++i) {
    lblAltDigit[i] = new QLabel(QStringLiteral("Heading %1").arg(i + 1), headings);
    lblAltDigit[i]->setObjectName(QStringLiteral("lblAltDigit%1").arg(i + 1));
    cmdAltDigit[i] = button(QStringLiteral("Font..."), QStringLiteral("cmdAltDigit%1").arg(i + 1));
    cmdAltColour[i] = button(QStringLiteral("Colour..."), QStringLiteral("cmdAlt%1Colour").arg(i + 1));
    cmdEnterAlt[i] = button(QStringLiteral("Alt+%1").arg(i + 1), QStringLiteral("cmdEnterAlt%1").arg(i + 1));
    grid->addWidget(lblAltDigit[i], i, 0);
    grid->addWidget(cmdAltDigit[i], i, 1);
    grid->addWidget(cmdAltColour[i], i, 2);
    grid->addWidget(cmdEnterAlt[i], i, 3);
    const int level = i;
    connect(cmdAltDigit[i], &QPushButton::clicked, this, [this, level] { chooseHeadingFont(set_.fonts[level]); });
    connect(cmdAltColour[i], &QPushButton::clicked, this, [this, level] {
      const long colour = PickColour(this, true, set_.fonts[level].colour);
      if (colour < 0) return;
      set_.fonts[level].colour = colour;
      SetHeadingFonts(set_);
      showValues();
    });
    connect(cmdEnterAlt[i], &QPushButton::clicked, this, [level] { ApplyHeadingLevel(level + 1, true); });
  }
  lblAltX = new QLabel(QStringLiteral("Plain heading"), headings);
  lblAltX->setObjectName(QStringLiteral("lblAltX"));
  cmdAltX = button(QStringLiteral("Alt+0 - font"), QStringLiteral("cmdAltX"));
  cmdPlainColour = button(QStringLiteral("Colour..."), QStringLiteral("cmdPlainColour"));
  grid->addWidget(lblAltX, 4, 0);
  grid->addWidget(cmdAltX, 4, 1);
  grid->addWidget(cmdPlainColour, 4, 2);
  connect(cmdAltX, &QPushButton::clicked, this, [this] { chooseHeadingFont(set_.plain); });
  connect(cmdPlainColour, &QPushButton::clicked, this, [this] {
    const long colour = PickColour(this, true, set_.plain.colour);
    if (colour < 0) return;
    set_.plain.colour = colour;
    SetHeadingFonts(set_);
    showValues();
  });
  cmdSpacingAltHeadings = button(QStringLiteral("Spacing for Alt+1-4"), QStringLiteral("cmdSpacingAltHeadings"));
  cmdParaSpacing = button(QStringLiteral("Paragraph spacing"), QStringLiteral("cmdParaSpacing"));
  cmdEndnoteCharLeft = button(QStringLiteral("Character..."), QStringLiteral("cmdEndnoteCharLeft"));
  connect(cmdEndnoteCharLeft, &QPushButton::clicked, this, &frmFontsForAltDigit::cmdEndnoteCharLeft_Click);
  connect(cmdSpacingAltHeadings, &QPushButton::clicked, this, [this] { chooseSpacing(false); });
  connect(cmdParaSpacing, &QPushButton::clicked, this, [this] { chooseSpacing(true); });
  for (QLabel **l : {&lblParaBefore, &lblParaAfter, &lblParaBeforeAlt, &lblParaAfterAlt}) {
    *l = new QLabel(this);
    (*l)->setFrameShape(QFrame::StyledPanel);
    (*l)->setMinimumWidth(40);
  }
  lblParaBefore->setObjectName(QStringLiteral("lblParaBefore"));
  lblParaAfter->setObjectName(QStringLiteral("lblParaAfter"));
  lblParaBeforeAlt->setObjectName(QStringLiteral("lblParaBeforeAlt"));
  lblParaAfterAlt->setObjectName(QStringLiteral("lblParaAfterAlt"));
  txtPlainMarker = new QLineEdit(this);
  txtPlainMarker->setObjectName(QStringLiteral("txtPlainMarker"));
  chkHeaderWithToCMarker = check(QStringLiteral("Always enter ToC marker with heading"), QStringLiteral("chkHeaderWithToCMarker"));
  chkCentreHeading = check(QStringLiteral("Always centre align heading"), QStringLiteral("chkCentreHeading"));
  chkUseClosingMarker = check(QStringLiteral("Use closing marker with heading"), QStringLiteral("chkUseClosingMarker"));
  chkMakeHeadingSmartUpper = check(QStringLiteral("Convert heading to smart case"), QStringLiteral("chkMakeHeadingSmartUpper"));
  chkPlainEntryCentre = check(QStringLiteral("Always centre plain heading"), QStringLiteral("chkPlainEntryCentre"));
  auto *options = new QGridLayout;
  options->addWidget(chkHeaderWithToCMarker, 0, 0);
  options->addWidget(chkCentreHeading, 0, 1);
  options->addWidget(chkUseClosingMarker, 1, 0);
  options->addWidget(chkMakeHeadingSmartUpper, 1, 1);
  options->addWidget(chkPlainEntryCentre, 2, 0);
  auto *marker = new QHBoxLayout;
  marker->addWidget(new QLabel(QStringLiteral("Plain heading marker:"), this));
  marker->addWidget(txtPlainMarker);
  marker->addWidget(cmdEndnoteCharLeft);
  options->addLayout(marker, 2, 1);
  auto *spacing = new QHBoxLayout;
  spacing->addWidget(cmdSpacingAltHeadings);
  spacing->addWidget(new QLabel(QStringLiteral("Before:"), this));
  spacing->addWidget(lblParaBeforeAlt);
  spacing->addWidget(new QLabel(QStringLiteral("After:"), this));
  spacing->addWidget(lblParaAfterAlt);
  spacing->addSpacing(12);
  spacing->addWidget(cmdParaSpacing);
  spacing->addWidget(new QLabel(QStringLiteral("Before:"), this));
  spacing->addWidget(lblParaBefore);
  spacing->addWidget(new QLabel(QStringLiteral("After:"), this));
  spacing->addWidget(lblParaAfter);
  spacing->addStretch(1);
  options->addLayout(spacing, 3, 0, 1, 2);

  auto *fonts = new QGroupBox(QStringLiteral(" Custom and default fonts "), this);
  auto *fontGrid = new QGridLayout(fonts);
  cmdCustom = button(QStringLiteral("Custom font"), QStringLiteral("cmdCustom"));
  cmdDefault = button(QStringLiteral("Default font"), QStringLiteral("cmdDefault"));
  lblColour1 = new QLabel(fonts);
  lblColour1->setObjectName(QStringLiteral("lblColour1"));
  lblColour2 = new QLabel(fonts);
  lblColour2->setObjectName(QStringLiteral("lblColour2"));
  chkDefaultResetFormatting = check(QStringLiteral("Remove any formatting + colouring"), QStringLiteral("chkDefaultResetFormatting"));
  fontGrid->addWidget(cmdCustom, 0, 0);
  fontGrid->addWidget(lblColour1, 0, 1);
  fontGrid->addWidget(new QLabel(QStringLiteral("Short cut: Ctrl-Alt-O"), fonts), 0, 2);
  fontGrid->addWidget(cmdDefault, 1, 0);
  fontGrid->addWidget(lblColour2, 1, 1);
  fontGrid->addWidget(new QLabel(QStringLiteral("Short cut: Alt-Q"), fonts), 1, 2);
  fontGrid->addWidget(chkDefaultResetFormatting, 2, 0, 1, 3);
  connect(cmdCustom, &QPushButton::clicked, this, [this] { chooseFontSetting(kCustomFontLines); });
  connect(cmdDefault, &QPushButton::clicked, this, [this] { chooseFontSetting(kDefaultFontLines); });

  lblSettingsFile = new QLabel(this);
  lblSettingsFile->setObjectName(QStringLiteral("lblSettingsFile"));
  lblSettingsPath = new QLabel(this);
  lblSettingsPath->setObjectName(QStringLiteral("lblSettingsPath"));
  cmdLoad = button(QStringLiteral("&Load settings"), QStringLiteral("cmdLoad"));
  cmdSave = button(QStringLiteral("&Save settiugs"), QStringLiteral("cmdSave"));
  cmdClose = button(QStringLiteral("E&xit"), QStringLiteral("cmdClose"));
  connect(cmdLoad, &QPushButton::clicked, this, &frmFontsForAltDigit::cmdLoad_Click);
  connect(cmdSave, &QPushButton::clicked, this, &frmFontsForAltDigit::cmdSave_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
  auto *file = new QHBoxLayout;
  file->addWidget(new QLabel(QStringLiteral("File and path:"), this));
  file->addWidget(lblSettingsFile);
  file->addWidget(lblSettingsPath, 1);
  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdLoad);
  buttons->addWidget(cmdSave);
  buttons->addStretch(1);
  buttons->addWidget(cmdClose);
  // The menus do what the three buttons below do.
  menuBar = new QMenuBar(this);
  menuBar->setObjectName(QStringLiteral("OfficeMenu1"));
  const auto menu = [this](const char *name, const QString &caption, void (frmFontsForAltDigit::*handler)()) {
    QAction *a = menuBar->addAction(caption);
    a->setObjectName(QLatin1String(name));
    connect(a, &QAction::triggered, this, handler);
  };
  menu("mnuLoad", QStringLiteral("&Load settings"), &frmFontsForAltDigit::cmdLoad_Click);
  menu("mnuSave", QStringLiteral("&Save settiugs"), &frmFontsForAltDigit::cmdSave_Click);
  QAction *exit = menuBar->addAction(QStringLiteral("E&xit"));
  exit->setObjectName(QStringLiteral("mnuExit"));
  connect(exit, &QAction::triggered, this, &QDialog::accept);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(menuBar);
  layout->addWidget(headings);
  layout->addLayout(options);
  layout->addWidget(fonts);
  layout->addLayout(file);
  layout->addLayout(buttons);

  // Every click keeps its box; the marker every change.
  const std::pair<QCheckBox *, int> boxes[] = {{chkHeaderWithToCMarker, 819}, {chkCentreHeading, 896},
                                               {chkUseClosingMarker, 897}, {chkMakeHeadingSmartUpper, kSmartCaseLine},
                                               {chkDefaultResetFormatting, 775}};
  for (const auto &[box, settingsLine] : boxes) {
    box->setChecked(G().settings.number(settingsLine) != 0);
    const int lineNumber = settingsLine;
    connect(box, &QCheckBox::clicked, this, [this, lineNumber](bool on) {
      G().settings.set(lineNumber, on ? 1 : 0);
      set_ = currentHeadingFonts();
    });
  }
  connect(chkPlainEntryCentre, &QCheckBox::clicked, this, [this](bool on) {
    set_.plainCentre = on ? 1 : 0;
    SetHeadingFonts(set_);
  });
  connect(txtPlainMarker, &QLineEdit::textEdited, this, [this](const QString &text) {
    set_.plainMarker = text;
    SetHeadingFonts(set_);
  });

  // As wide as the window was designed at the least; its height does not
  // change (the designed one, or what this screen's fonts need).
  setMinimumWidth(twipsToPixels(10320));
  setFixedHeight(std::max(twipsToPixels(6345), sizeHint().height()));
  // The place it had, kept inside the screen.
  if (G().settings.number(kTopLine) > 0 || G().settings.number(kLeftLine) > 0) {
    resize(sizeHint());
    move(twipsToPixels(int(G().settings.number(kLeftLine))), twipsToPixels(int(G().settings.number(kTopLine))));
    FitFormIntoWorkArea(Host::current().mainWindow(), this);
  }
  ApplyWindowStyle(this);
  // The file named in the settings is read as the window opens.
  if (QFileInfo(G().settings.text(kHeadingFontFileLine)).isFile()) fileUnreadable_ = !readSettingsFile();
  set_ = currentHeadingFonts();
  showValues();
  ShowDefaultCustomFonts();
  ShowSettingsFileName();
  Host::current().DialogResult = 0;
}

// The window writes its file as it closes, without a question; a file
// that holds more than the window would write back (any other text picked
// by its pattern) is read, said, and left as it is.
bool frmFontsForAltDigit::readSettingsFile() {
  ValueFileCheck check;
  if (!ReadHeadingFontFile(&check)) return false;
  if (check.whole()) return true;
  QString found;
  switch (check.fault) {
    case ValueFileFault::NotANumber: found = QStringLiteral("line %1 holds no number").arg(check.line); break;
    case ValueFileFault::NotText: found = QStringLiteral("it is not text"); break;
    default: found = QStringLiteral("it holds more than its 35 values"); break;
  }
  msgBox(QStringLiteral("Not a heading font file as this window writes it (") + found +
             QStringLiteral("); it is not written over: ") + G().settings.text(kHeadingFontFileLine),
         mb::OkOnly | mb::Exclamation);
  return false;
}

// The character table (its caller code 17) only hands its last pick back;
// that character is the plain heading's marker.
void frmFontsForAltDigit::cmdEndnoteCharLeft_Click() {
  Host &h = Host::current();
  const QVariant callerBefore = h.value(QStringLiteral("CallerCode"), 0);
  h.setValue(QStringLiteral("CallerCode"), 17);
  const QString chosen = frmASCIIBox::ask({}, this);
  h.setValue(QStringLiteral("CallerCode"), callerBefore);
  if (chosen.isEmpty()) return;
  txtPlainMarker->setText(chosen);
  set_.plainMarker = chosen;
  SetHeadingFonts(set_);
}

void frmFontsForAltDigit::showValues() {
  for (int i = 0; i < 4; ++i) {
    const HeadingFont &f = set_.fonts[i];
    lblAltDigit[i]->setFont(fontOf(f.name, f.size, f.bold, f.italic));
    lblAltDigit[i]->setStyleSheet(QStringLiteral("color: %1").arg(colourOf(f.colour).name()));
  }
  lblAltX->setFont(fontOf(set_.plain.name, set_.plain.size, set_.plain.bold, set_.plain.italic));
  lblAltX->setStyleSheet(QStringLiteral("color: %1").arg(colourOf(set_.plain.colour).name()));
  chkPlainEntryCentre->setChecked(set_.plainCentre != 0);
  chkHeaderWithToCMarker->setChecked(set_.tocWithHeading != 0);
  chkCentreHeading->setChecked(set_.centre != 0);
  chkUseClosingMarker->setChecked(set_.closingMarker != 0);
  chkDefaultResetFormatting->setChecked(set_.resetFormatting != 0);
  txtPlainMarker->setText(set_.plainMarker);
  const auto number = [](double v) { return QString::number(v, 'g', 6); };
  lblParaBefore->setText(number(set_.plainBefore));
  lblParaAfter->setText(number(set_.plainAfter));
  lblParaBeforeAlt->setText(number(set_.spacingBefore));
  lblParaAfterAlt->setText(number(set_.spacingAfter));
}

void frmFontsForAltDigit::chooseSpacing(bool plainHeading) {
  // The spacing window hands its before and after values back (caller 35)
  // and leaves the text alone.
  Host &h = Host::current();
  h.setValue(QStringLiteral("FormatToolCaller"), 35);
  h.DialogResult = 0;
  frmParaSpacing::showModal(nullptr, this);
  h.setValue(QStringLiteral("FormatToolCaller"), 0);
  if (h.DialogResult != 1) return;
  const double before = h.setting(QStringLiteral("ParaSpacing.Before"), 0).toDouble();
  const double after = h.setting(QStringLiteral("ParaSpacing.After"), 0).toDouble();
  if (plainHeading) {
    set_.plainBefore = before;
    set_.plainAfter = after;
  } else {
    set_.spacingBefore = before;
    set_.spacingAfter = after;
  }
  SetHeadingFonts(set_);
  showValues();
}

void frmFontsForAltDigit::ShowDefaultCustomFonts() {
  const ScribeSettings &s = G().settings;
  auto show = [&s](QLabel *label, const int lines[4]) {
    label->setText(s.text(lines[0]) + QStringLiteral(" -- ") + QString::number(s.number(lines[1])));
    label->setFont(fontOf(s.text(lines[0]), int(s.number(lines[1])), int(s.number(lines[2])), int(s.number(lines[3]))));
  };
  show(lblColour1, kCustomFontLines);
  show(lblColour2, kDefaultFontLines);
}

void frmFontsForAltDigit::ShowSettingsFileName() {
  const QString path = G().settings.text(kHeadingFontFileLine);
  lblSettingsFile->setText(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1));
  lblSettingsPath->setText(shortHeadingFileFolder(path));
}

void frmFontsForAltDigit::chooseHeadingFont(HeadingFont &font) {
  const std::optional<QFont> chosen = ChooseFont(this, fontOf(font.name, font.size, font.bold, font.italic));
  if (!chosen || chosen->family().isEmpty()) return;
  font.name = chosen->family();
  font.size = int(std::lround(chosen->pointSizeF()));
  font.bold = chosen->bold() ? -1 : 0;
  font.italic = chosen->italic() ? -1 : 0;
  SetHeadingFonts(set_);
  showValues();
}

void frmFontsForAltDigit::chooseFontSetting(const int lines[4]) {
  ScribeSettings &s = G().settings;
  const std::optional<QFont> chosen = ChooseFont(this, fontOf(s.text(lines[0]), int(s.number(lines[1])), 0, 0));
  if (!chosen || chosen->family().isEmpty()) return;
  s.set(lines[0], chosen->family());
  s.set(lines[1], int(std::lround(chosen->pointSizeF())));
  s.set(lines[2], chosen->bold() ? 1 : 0);
  s.set(lines[3], chosen->italic() ? 1 : 0);
  ShowDefaultCustomFonts();
}

void frmFontsForAltDigit::cmdLoad_Click() {
  TextWindowPick pick;
  pick.pattern = kHeadingFilePattern;
  pick.title = QStringLiteral("Load Font Heading Settings file");
  pick.proposed = G().settings.text(kHeadingFontFileLine);
  const std::optional<QString> path = PickToolFile(this, pick);
  if (!path || !QFileInfo(*path).isFile()) return;
  G().settings.set(kHeadingFontFileLine, *path);
  fileUnreadable_ = !readSettingsFile();
  set_ = currentHeadingFonts();
  showValues();
  ShowSettingsFileName();
}

void frmFontsForAltDigit::cmdSave_Click() {
  TextWindowPick pick;
  pick.save = true;
  pick.pattern = kHeadingFilePattern;
  pick.title = QStringLiteral("Save Font Heading Settings file");
  pick.proposed = G().settings.text(kHeadingFontFileLine);
  const std::optional<QString> path = PickToolFile(this, pick);
  if (!path || path->isEmpty()) return;
  G().settings.set(kHeadingFontFileLine, *path);
  fileUnreadable_ = !WriteHeadingFontFile();
  ShowSettingsFileName();
}

// However it closes, the window keeps its place and writes the file.
void frmFontsForAltDigit::done(int result) {
  G().settings.set(kTopLine, pixelsToTwips(y()));
  G().settings.set(kLeftLine, pixelsToTwips(x()));
  // A file that could not be read is not written over.
  if (!G().settings.text(kHeadingFontFileLine).isEmpty() && !fileUnreadable_) WriteHeadingFontFile();
  QDialog::done(result);
}

void frmFontsForAltDigit::showModal(QWidget *parent) {
  frmFontsForAltDigit window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

frmFontsForAltDigit *frmFontsForAltDigit::showModeless(QWidget *parent) {
  auto *window = new frmFontsForAltDigit(parent ? parent : Host::current().mainWindow());
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->setModal(false);
  window->show();
  return window;
}

}  // namespace vh::scribe
