#include "xml_viewer/viewer/settings_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeView>
#include <QVBoxLayout>
#include <cmath>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "xml_viewer/viewer/tagscope_settings.h"
#include "xml_viewer/viewer/xml_main_window.h"

namespace vh::xml {

int wholePoints(double points) { return int(std::nearbyint(points)); }

QFont fontOfLines(const PositionalSettings &settings, int nameLine, const QFont &base) {
  QFont f = base;
  const QString name = settings.text(nameLine);
  if (!name.isEmpty()) f.setFamily(name);
  if (settings.number(nameLine + 1) > 0) f.setPointSize(int(settings.number(nameLine + 1)));
  f.setBold(settings.number(nameLine + 2) != 0);
  return f;
}

bool storeFontLines(PositionalSettings &settings, int nameLine, const QFont &chosen) {
  if (chosen.family().isEmpty()) return false;
  settings.setValue(nameLine, chosen.family());
  settings.setValue(nameLine + 1, wholePoints(chosen.pointSizeF()));
  settings.setValue(nameLine + 2, chosen.bold() ? -1 : 0);
  return true;
}

namespace {

// Runs one of the two program windows on the path of a settings role; the
// path it leaves (a file chosen through "&Browse") is stored back.
void choosePath(vh::ProgramPathKind kind, const QString &role, QWidget *parent) {
  Host &host = Host::current();
  QString path = host.setting(role).toString();
  const QString before = path;
  vh::frmProgramPath::showModal(std::move(kind), path, parent);
  if (path != before) host.setSetting(role, path);
}

void paintButton(QPushButton *b, long colour) {
  QPalette p = b->palette();
  p.setColor(QPalette::Button, colourFromValue(colour));
  b->setPalette(p);
  b->setAutoFillBackground(true);
}

}  // namespace

void ShowBrowserChoice(QWidget *parent) {
  choosePath(vh::browserPathKind([](const QString &p) { ShowCannotLoadFile(p, QStringLiteral("Custom browser")); }),
             QStringLiteral("BrowserProgram"), parent);
}

void ShowYourProgramChoice(QWidget *parent, const QString &file) {
  vh::ProgramPathKind kind = vh::ownProgramPathKind([](const QString &p) { ShowCannotLocate(p); });
  kind.fileBox = true;
  kind.file = file;
  choosePath(std::move(kind), QStringLiteral("YourProgram.Path"), parent);
}

frmSettings::frmSettings(frmXML &window) : QDialog(&window), w_(window) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto *outer = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QStringLiteral(" Fonts and colours "), this);
  auto *grid = new QGridLayout(frame);
  auto button = [&](QPushButton *&b, const char *name, const char *caption, int row, int column) {
    b = new QPushButton(QString::fromLatin1(caption), frame);
    b->setObjectName(QString::fromLatin1(name));
    b->setMinimumWidth(twipsToPixels(2600));
    grid->addWidget(b, row, column);
  };
  button(cmdTreeFont, "cmdTreeFont", "Font for tree display", 0, 0);
  button(cmdTextFont, "cmdTextFont", "Font for text display", 0, 1);
  button(cmdXMLFont, "cmdXMLFont", "Font for XML display", 0, 2);
  button(cmdTreeBackColour, "cmdTreeBackColour", "Colour for tree", 1, 0);
  button(cmdTextBackColour, "cmdTextBackColour", "Colour for text display", 1, 1);
  button(cmdXMLColour, "cmdXMLColour", "Colour for XML display", 1, 2);
  button(cmdMenuFont, "cmdMenuFont", "Font for menu", 2, 0);
  button(cmdDockstripFont, "cmdDockstripFont", "Font for Dockstrip", 2, 1);
  button(cmdDirListerFont, "cmdDirListerFont", "Font for directory lister", 2, 2);
  button(cmdCustomProg, "cmdCustomProg", "Custom program", 3, 0);
  button(cmdYourBrowser, "cmdYourBrowser", "Your browser", 3, 1);
  button(cmdAccept, "cmdAccept", "&Close", 3, 2);
  cmdAccept->setDefault(true);
  outer->addWidget(frame);

  const std::pair<QPushButton *, int> fonts[] = {
      {cmdTreeFont, line::TreeFontName},         {cmdTextFont, line::TextFontName},
      {cmdXMLFont, line::XmlFontName},           {cmdDockstripFont, line::SidePanelFontName},
      {cmdMenuFont, line::MenuFontName},         {cmdDirListerFont, line::ListerFontName}};
  for (const auto &[b, nameLine] : fonts)
    connect(b, &QPushButton::clicked, this, [this, nameLine = nameLine] { chooseFont(nameLine); });
  const std::pair<QPushButton *, int> colours[] = {{cmdTreeBackColour, line::TreeBackColour},
                                                   {cmdTextBackColour, line::TextBackColour},
                                                   {cmdXMLColour, line::XmlBackColour}};
  for (const auto &[b, colourLine] : colours)
    connect(b, &QPushButton::clicked, this, [this, b = b, colourLine = colourLine] { chooseColour(b, colourLine); });
  connect(cmdYourBrowser, &QPushButton::clicked, this, [this] { ShowBrowserChoice(this); });
  connect(cmdCustomProg, &QPushButton::clicked, this, [this] { ShowYourProgramChoice(this); });
  connect(cmdAccept, &QPushButton::clicked, this, &QDialog::accept);
  ShowButtonFonts();
  setFixedSize(sizeHint());
}

void frmSettings::showModal(frmXML &window) {
  frmSettings s(window);
  // Centred on its owner.
  s.move(window.geometry().center() - s.rect().center());
  runModal(s);
}

void frmSettings::ShowButtonFonts() {
  const PositionalSettings &settings = w_.settings;
  const std::pair<QPushButton *, int> fonts[] = {{cmdTreeFont, line::TreeFontName},
                                                 {cmdTextFont, line::TextFontName},
                                                 {cmdXMLFont, line::XmlFontName},
                                                 {cmdMenuFont, line::MenuFontName},
                                                 {cmdDockstripFont, line::SidePanelFontName}};
  // A file without fonts leaves the buttons their designed font.
  for (const auto &[b, nameLine] : fonts)
    if (!settings.text(nameLine).isEmpty()) b->setFont(fontOfLines(settings, nameLine, b->font()));
}

void frmSettings::chooseFont(int nameLine) {
  PositionalSettings &settings = w_.settings;
  const std::optional<QFont> chosen = ChooseFont(&w_, fontOfLines(settings, nameLine, w_.font()));
  if (!chosen || !storeFontLines(settings, nameLine, *chosen)) return;
  applyFont(nameLine);
}

void frmSettings::applyFont(int nameLine) {
  const PositionalSettings &settings = w_.settings;
  switch (nameLine) {
    case line::TreeFontName: w_.tvTreeView->setFont(fontOfLines(settings, nameLine, w_.tvTreeView->font())); break;
    case line::TextFontName: w_.txtRTF->setFont(fontOfLines(settings, nameLine, w_.txtRTF->font())); break;
    case line::XmlFontName: {
      // The pane's default font: the text, its undo and the changed flag stay.
      QTextEdit *pane = w_.XML_contents->editor();
      const QFont f = fontOfLines(settings, nameLine, pane->font());
      pane->setFont(f);
      pane->document()->setDefaultFont(f);
      break;
    }
    case line::SidePanelFontName: w_.iGrid1->setFont(fontOfLines(settings, nameLine, w_.iGrid1->font())); break;
    case line::MenuFontName: ApplyMenuFont(w_.menuBar()); break;
    default: break;  // the lister takes its font when it next opens
  }
}

void frmSettings::chooseColour(QPushButton *button, int colourLine) {
  PositionalSettings &settings = w_.settings;
  const long chosen = PickColour(&w_, true, long(settings.number(colourLine)));
  // Black is "none chosen" here, as a cancel is.
  if (chosen <= 0) return;
  settings.setValue(colourLine, qint64(chosen));
  paintButton(button, chosen);
  applyColour(colourLine);
}

void frmSettings::applyColour(int colourLine) {
  const long colour = long(w_.settings.number(colourLine));
  auto base = [colour](QWidget *control) {
    QPalette p = control->palette();
    p.setColor(QPalette::Base, colourFromValue(colour));
    control->setPalette(p);
  };
  switch (colourLine) {
    case line::TreeBackColour: w_.SetTVBackColour(colour); break;
    case line::TextBackColour: base(w_.txtRTF); break;
    case line::XmlBackColour: base(w_.XML_contents->editor()); break;
    default: break;
  }
}

}  // namespace vh::xml
