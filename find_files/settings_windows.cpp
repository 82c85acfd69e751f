#include "find_files/settings_windows.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "find_files/hunter_main_window.h"
#include "find_files/hunter_picker.h"
#include "find_files/hunter_routines.h"

namespace vh::hunter {

namespace {

// Programs here carry no ".exe": the pickers of the viewers list every file.
const QString kProgramPattern = QStringLiteral("*");

// The settings file keeps a bold font as -1.
int boldFlag(bool bold) { return bold ? -1 : 0; }

// The font dialog on a font kept in three lines; true when one was chosen.
bool chooseFontLines(QWidget *owner, HunterSettings &s, int nameLine, int sizeLine, int boldLine) {
  const std::optional<FontSetting> font =
      ChooseFontSetting(owner, {s.text(nameLine), int(s.number(sizeLine)), s.number(boldLine) != 0});
  if (!font) return false;
  s.set(nameLine, font->name);
  s.set(sizeLine, font->size);
  s.set(boldLine, boldFlag(font->bold));
  return true;
}

}  // namespace

// --- frmSettings ---

frmSettings::frmSettings(frmHunter &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  const HunterSettings &s = main.settings();

  Frame3 = objectNamed(new QGroupBox(this), "Frame3");
  auto *paths = new QGridLayout(Frame3);
  auto row = [&](int r, const QString &caption, const char *textName, QLineEdit *&text, const char *buttonName,
                 QPushButton *&button) {
    paths->addWidget(new QLabel(caption, Frame3), r, 0);
    text = objectNamed(new QLineEdit(Frame3), textName);
    // Only a program chosen with the button changes the setting.
    text->setReadOnly(true);
    button = objectNamed(new QPushButton(Frame3), buttonName);
    button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    button->setAutoDefault(false);
    paths->addWidget(text, r, 1);
    paths->addWidget(button, r, 2);
  };
  row(0, QStringLiteral("Video viewer:"), "txtVideoviewer", txtVideoviewer, "cmdVideos", cmdVideos);
  row(1, QStringLiteral("PDF viewer:"), "txtPDFViewer", txtPDFViewer, "cmdFolioLens", cmdFolioLens);
  row(2, QStringLiteral("Your browser:"), "txtCustomBrowser", txtCustomBrowser, "cmdCustomBrowser", cmdCustomBrowser);

  cmdMenuFont = objectNamed(new QPushButton(QStringLiteral("&Menu font"), this), "cmdMenuFont");
  cmdDockstripFont = objectNamed(new QPushButton(QStringLiteral("Dockstrip font"), this), "cmdDockstripFont");
  cmdButtonColour = objectNamed(new QPushButton(QStringLiteral("&Button colour"), this), "cmdButtonColour");
  chkAskForParamsOnStart =
      objectNamed(new QCheckBox(QStringLiteral("Show template window on startup"), this), "chkAskForParamsOnStart");
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdClose");
  for (QPushButton *b : {cmdMenuFont, cmdDockstripFont, cmdButtonColour}) b->setAutoDefault(false);
  cmdClose->setDefault(true);

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdMenuFont);
  buttons->addWidget(cmdDockstripFont);
  buttons->addWidget(cmdButtonColour);
  buttons->addStretch();
  auto *bottom = new QHBoxLayout;
  bottom->addWidget(chkAskForParamsOnStart);
  bottom->addStretch();
  bottom->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->setContentsMargins(twipsToPixels(160), twipsToPixels(160), twipsToPixels(160), twipsToPixels(160));
  layout->addWidget(Frame3);
  layout->addLayout(buttons);
  layout->addStretch();
  layout->addLayout(bottom);

  txtPDFViewer->setText(s.text(line::PdfViewer));
  txtVideoviewer->setText(s.text(line::VideoViewer));
  txtCustomBrowser->setText(s.text(line::YourBrowser));
  chkAskForParamsOnStart->setChecked(s.number(line::TemplateWindowAtStart) == 1);

  connect(cmdVideos, &QPushButton::clicked, this, &frmSettings::cmdVideos_Click);
  connect(cmdFolioLens, &QPushButton::clicked, this, &frmSettings::cmdFolioLens_Click);
  connect(cmdCustomBrowser, &QPushButton::clicked, this, &frmSettings::cmdCustomBrowser_Click);
  connect(cmdMenuFont, &QPushButton::clicked, this, &frmSettings::cmdMenuFont_Click);
  connect(cmdDockstripFont, &QPushButton::clicked, this, &frmSettings::cmdDockstripFont_Click);
  connect(cmdButtonColour, &QPushButton::clicked, this, &frmSettings::cmdButtonColour_Click);
  connect(chkAskForParamsOnStart, &QCheckBox::clicked, this, &frmSettings::chkAskForParamsOnStart_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);

  // The height is fixed, the width at least 7000 twips; it keeps its own.
  setFixedHeight(twipsToPixels(kSettingsWindowHeightTwips));
  setMinimumWidth(twipsToPixels(kSettingsWindowMinWidthTwips));
  resize(twipsToPixels(std::max<int>(kSettingsWindowMinWidthTwips, int(s.number(line::SettingsWindowWidth)))),
         twipsToPixels(kSettingsWindowHeightTwips));
}

void frmSettings::showModal(frmHunter &main) {
  frmSettings window(main);
  CentreFormOnMain(&window, 0);
  FitFormIntoWorkArea(&main, &window);
  runModal(window);
}

// However the window closes (its button, the close box, Esc), its width is
// kept.
void frmSettings::closeEvent(QCloseEvent *event) {
  main_.settings().set(line::SettingsWindowWidth, pixelsToTwips(width()));
  QDialog::closeEvent(event);
}

void frmSettings::done(int result) {
  main_.settings().set(line::SettingsWindowWidth, pixelsToTwips(width()));
  QDialog::done(result);
}

void frmSettings::cmdVideos_Click() {
  if (const std::optional<QString> chosen =
          PickHunterFile(this, QStringLiteral("Get viewer for video files (.FLV, .MP3, .WMV, etc.)"), kProgramPattern)) {
    main_.settings().set(line::VideoViewer, *chosen);
    txtVideoviewer->setText(*chosen);
  }
}

void frmSettings::cmdFolioLens_Click() {
  if (const std::optional<QString> chosen =
          PickHunterFile(this, QStringLiteral("Get viewer for PDF files"), kProgramPattern)) {
    main_.settings().set(line::PdfViewer, *chosen);
    txtPDFViewer->setText(*chosen);
  }
}

void frmSettings::cmdCustomBrowser_Click() {
  if (const std::optional<QString> chosen = ChooseBrowserProgram()) {
    main_.settings().set(line::YourBrowser, *chosen);
    txtCustomBrowser->setText(*chosen);
  }
}

void frmSettings::cmdMenuFont_Click() {
  if (chooseFontLines(this, main_.settings(), line::MenuFontName, line::MenuFontSize, line::MenuFontBold))
    main_.ApplyMenuFont();
}

void frmSettings::cmdDockstripFont_Click() {
  if (chooseFontLines(this, main_.settings(), line::SideBarFontName, line::SideBarFontSize, line::SideBarFontBold))
    main_.ApplySideBarFont();
}

void frmSettings::cmdButtonColour_Click() {
  long colour = long(main_.settings().number(line::ButtonColour));
  // Cancel means no button colour: the colours painted stay for this run,
  // the next start paints none, as in the find-text program.
  if (!ChooseColourSetting(&main_, false, colour)) colour = long(kNoButtonColour);
  main_.settings().set(line::ButtonColour, qint64(colour));
  if (colour != long(kNoButtonColour)) main_.ApplyButtonColour();
}

void frmSettings::chkAskForParamsOnStart_Click() {
  main_.settings().set(line::TemplateWindowAtStart, chkAskForParamsOnStart->isChecked() ? 1 : 0);
}

// --- frmColourAndFonts ---

frmColourAndFonts::frmColourAndFonts(frmHunter &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmColourAndFonts"));
  setWindowTitle(QStringLiteral("Colours and fonts"));
  Frame1 = objectNamed(new QGroupBox(this), "Frame1");
  cmdColour1 = objectNamed(new QPushButton(QStringLiteral("Background colour"), Frame1), "cmdColour1");
  cmdFont1 = objectNamed(new QPushButton(QStringLiteral("Font name and size"), Frame1), "cmdFont1");
  lblColour1 = objectNamed(new QLabel(QStringLiteral("Font sample"), Frame1), "lblColour1");
  lblColour1->setAlignment(Qt::AlignCenter);
  lblColour1->setAutoFillBackground(true);
  lblColour1->setMinimumSize(twipsToPixels(2400), twipsToPixels(600));
  lblColour1->setFrameShape(QFrame::StyledPanel);
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close"), Frame1), "cmdClose");
  cmdColour1->setAutoDefault(false);
  cmdFont1->setAutoDefault(false);
  auto *grid = new QGridLayout(Frame1);
  grid->addWidget(cmdColour1, 0, 0);
  grid->addWidget(cmdFont1, 1, 0);
  grid->addWidget(lblColour1, 0, 1, 2, 1);
  grid->addWidget(cmdClose, 2, 1, Qt::AlignRight);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(cmdColour1, &QPushButton::clicked, this, &frmColourAndFonts::cmdColour1_Click);
  connect(cmdFont1, &QPushButton::clicked, this, &frmColourAndFonts::cmdFont1_Click);
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  showSample();
}

void frmColourAndFonts::showModal(frmHunter &main) {
  frmColourAndFonts window(main);
  window.adjustSize();
  CentreFormOnMain(&window, 0);
  runModal(window);
}

void frmColourAndFonts::showSample() {
  const HunterSettings &s = main_.settings();
  lblColour1->setFont(s.displayFont(lblColour1->font()));
  const qint64 colour = s.number(line::DisplayBackColour);
  QPalette p = lblColour1->palette();
  p.setColor(QPalette::Window, colour > 0 ? colourFromValue(long(colour)) : QColor(Qt::white));
  lblColour1->setPalette(p);
}

void frmColourAndFonts::cmdColour1_Click() {
  long colour = long(main_.settings().number(line::DisplayBackColour));
  // Black would hide the black text: it is not taken.
  if (!ChooseColourSetting(this, true, colour) || colour == 0) return;
  main_.settings().set(line::DisplayBackColour, qint64(colour));
  showSample();
}

void frmColourAndFonts::cmdFont1_Click() {
  HunterSettings &s = main_.settings();
  const std::optional<FontSetting> font =
      ChooseFontSetting(this, {s.text(line::DisplayFontName), int(s.number(line::DisplayFontSize)), false});
  if (!font || font->name.isEmpty()) return;
  s.set(line::DisplayFontName, font->name);
  s.set(line::DisplayFontSize, font->size);
  showSample();
}

}  // namespace vh::hunter

#include "moc_settings_windows.cpp"
