#include "clip_viewer/settings_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "clip_viewer/snipwatch_window.h"
#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/object_names.h"

namespace vh::snipwatch {
namespace {

// The settings file keeps bold as -1.
int boldValue(bool bold) { return bold ? -1 : 0; }

}  // namespace

frmSettings::frmSettings(frmSnipwatch &main) : QDialog(&main), main_(main) {
  setObjectName(QStringLiteral("frmSettings"));
  // A fixed dialog without caption text, minimise or maximise button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowTitle(QString());
  buildWindow();
  load();
}

void frmSettings::buildWindow() {
  auto *frame = objectNamed(new QFrame(this), "Frame1");
  frame->setFrameShape(QFrame::StyledPanel);
  auto *paths = new QGridLayout(frame);
  auto pathRow = [&](int row, const char *labelName, const QString &caption, QLabel *&label, const char *textName,
                     QLineEdit *&text, const char *buttonName, QToolButton *&button) {
    label = objectNamed(new QLabel(caption, frame), labelName);
    text = objectNamed(new QLineEdit(frame), textName);
    text->setFrame(false);
    text->setMinimumWidth(320);
    button = objectNamed(new QToolButton(frame), buttonName);
    button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    paths->addWidget(label, row, 0);
    paths->addWidget(text, row, 1);
    paths->addWidget(button, row, 2);
  };
  pathRow(0, "Label5", QStringLiteral("Your browser"), Label5, "txtCustomBrowser", txtCustomBrowser,
          "cmdCustomBrowser", cmdCustomBrowser);
  pathRow(1, "Label1", QStringLiteral("Topical notes file"), Label1, "txtTopicalNotesFile", txtTopicalNotesFile,
          "cmdTopicalNotes", cmdTopicalNotes);

  chkStartWithCumulativeBox =
      newCheckBox("chkStartWithCumulativeBox", QStringLiteral("Always start with cumulative clipboard text box"));
  chkAutoLoadLastFile = newCheckBox("chkAutoLoadLastFile",
                                    QStringLiteral("Autoload last used file into cumulative clipboard text box"));
  cmdButtonColour = objectNamed(new QPushButton(QStringLiteral("&Button colour")), "cmdButtonColour");
  cmdDockstripFont = objectNamed(new QPushButton(QStringLiteral("Dockstrip font")), "cmdDockstripFont");
  cmdControlFont = objectNamed(new QPushButton(QStringLiteral("Contro&l font")), "cmdControlFont");
  chkUseControlFonts = newCheckBox("chkUseControlFonts", QStringLiteral("User control font?"));
  cmdClose = objectNamed(new QPushButton(QStringLiteral("&Close")), "cmdClose");

  auto *buttons = new QHBoxLayout;
  buttons->addWidget(cmdButtonColour);
  buttons->addWidget(cmdDockstripFont);
  buttons->addWidget(cmdControlFont);
  buttons->addWidget(chkUseControlFonts);
  buttons->addStretch();
  buttons->addWidget(cmdClose);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(frame);
  layout->addWidget(chkStartWithCumulativeBox);
  layout->addWidget(chkAutoLoadLastFile);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  connect(chkStartWithCumulativeBox, &QCheckBox::toggled, this, &frmSettings::chkStartWithCumulativeBox_Click);
  connect(chkAutoLoadLastFile, &QCheckBox::toggled, this, &frmSettings::chkAutoLoadLastFile_Click);
  connect(chkUseControlFonts, &QCheckBox::toggled, this, &frmSettings::chkUseControlFonts_Click);
  connect(cmdButtonColour, &QPushButton::clicked, this, &frmSettings::cmdButtonColour_Click);
  connect(cmdControlFont, &QPushButton::clicked, this, &frmSettings::cmdControlFont_Click);
  connect(cmdDockstripFont, &QPushButton::clicked, this, &frmSettings::cmdDockstripFont_Click);
  connect(cmdCustomBrowser, &QToolButton::clicked, this, &frmSettings::cmdCustomBrowser_Click);
  connect(cmdTopicalNotes, &QToolButton::clicked, this, &frmSettings::cmdTopicalNotes_Click);
  connect(cmdClose, &QPushButton::clicked, this, &frmSettings::cmdClose_Click);
}

// The check boxes are connected before they are set: a box that changes
// here runs its handler, as a click would.
void frmSettings::load() {
  ApplyUserFontToControls(this, 0);
  const SnipwatchSettings &s = main_.settings;
  chkStartWithCumulativeBox->setChecked(s.number(line::StartWithCumulativeBox) == 1);
  chkUseControlFonts->setChecked(s.number(line::UseControlFont) == 1);
  chkAutoLoadLastFile->setChecked(s.number(line::AutoLoadLastFile) == 1);
  txtCustomBrowser->setText(s.text(line::YourBrowser));
  txtTopicalNotesFile->setText(s.text(line::TopicalNotesFile));
}

void frmSettings::showModal(frmSnipwatch &main) {
  frmSettings window(main);
  window.adjustSize();
  CentreFormOnMain(&window, 0);
  runModal(window);
}

void frmSettings::chkStartWithCumulativeBox_Click() {
  const int on = checkFlag(chkStartWithCumulativeBox);
  main_.settings.set(line::StartWithCumulativeBox, on);
  if (on == 1)
    main_.showCumulativeBox(QStringLiteral(" Cumulative clipboard textbox "));
  else
    main_.hideCumulativeBox();
}

void frmSettings::chkAutoLoadLastFile_Click() {
  main_.settings.set(line::AutoLoadLastFile, checkFlag(chkAutoLoadLastFile));
}

void frmSettings::chkUseControlFonts_Click() {
  main_.settings.set(line::UseControlFont, checkFlag(chkUseControlFonts));
}

// The main window's own command: a cancelled dialog leaves the chosen
// colour as it was.
void frmSettings::cmdButtonColour_Click() { main_.mnuButtonColour_Click(); }

// The font dialog on a font kept in three lines; true when one was chosen.
bool frmSettings::chooseFont(int nameLine, int sizeLine, int boldLine) {
  SnipwatchSettings &s = main_.settings;
  const std::optional<FontSetting> font =
      ChooseFontSetting(this, {s.text(nameLine), int(s.number(sizeLine)), s.number(boldLine) != 0});
  if (!font) return false;
  s.set(nameLine, font->name);
  s.set(sizeLine, font->size);
  s.set(boldLine, boldValue(font->bold));
  return true;
}

void frmSettings::cmdControlFont_Click() {
  if (chooseFont(line::ControlFontName, line::ControlFontSize, line::ControlFontBold))
    ApplyUserFontToControls(this, 0);
}

// The side bar takes the font at once.
void frmSettings::cmdDockstripFont_Click() {
  if (chooseFont(line::ListBarFontName, line::ListBarFontSize, line::ListBarFontBold)) main_.applyListBarFont();
}

// A path kept in a settings line and shown in its box; typing in the box
// changes nothing, only a path chosen here does.
void frmSettings::choosePath(int settingsLine, QLineEdit *shown, FileDialogRequest request) {
  request.fileName = main_.settings.text(settingsLine);
  if (const std::optional<QString> chosen = ChooseSettingsPath(request)) {
    main_.settings.set(settingsLine, *chosen);
    shown->setText(*chosen);
  }
}

void frmSettings::cmdCustomBrowser_Click() {
  if (const std::optional<QString> chosen = ChooseBrowserProgram(main_.settings.text(line::YourBrowser))) {
    main_.settings.set(line::YourBrowser, *chosen);
    txtCustomBrowser->setText(*chosen);
  }
}

void frmSettings::cmdTopicalNotes_Click() {
  FileDialogRequest request;
  request.title = QStringLiteral("Get \"Topical Notes\" file");
  request.filters = {QStringLiteral("RTF files (*.rtf)"), QStringLiteral("Text files (*.txt)"),
                     QStringLiteral("All files (*)")};
  choosePath(line::TopicalNotesFile, txtTopicalNotesFile, request);
}

void frmSettings::cmdClose_Click() { close(); }

}  // namespace vh::snipwatch

#include "moc_settings_window.cpp"
