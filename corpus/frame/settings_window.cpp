#include "corpus/frame/settings_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/grid.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_file_dialog.h"
#include "corpus/frame/corpus_font_dialog.h"
#include "common/viewer_dialogs/program_path_window.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/hyperlinks_window.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kSetCrLf = QStringLiteral("\r\n");
constexpr int kDatasetPicture = 261, kShowErrorMessages = 365, kTreeBack = 71, kTextBack = 72,
              kReturnsTextColour = 73, kGridReturnsColour = 428;
constexpr int kTextFontName = 55, kTextFontSize = 56, kTextFontBold = 378, kTreeFontName = 216, kTreeFontSize = 13,
              kTreeFontBold = 316, kMenuFontName = 379, kMenuFontSize = 380, kMenuFontBold = 381,
              kGridFontName = 220, kGridFontSize = 221, kReturnsListFontName = 368, kReturnsListFontSize = 369,
              kReturnsListFontBold = 377, kReturnsTextFontName = 387, kReturnsTextFontSize = 388,
              kReturnsTextFontBold = 389;
constexpr int kWallpaperMode = 2;
constexpr int kSettingsHelpAnchor = 10;
constexpr int kYourProgramPath = 53, kCustomBrowserPath = 421, kQuickDisplay = 54;

ColourDialogRunner &colourRunner() {
  static ColourDialogRunner runner;
  return runner;
}

}  // namespace

std::optional<QColor> askColour(const QColor &initial, QWidget *owner) {
  if (colourRunner()) return colourRunner()(initial, owner);
  const QColor c = QColorDialog::getColor(initial, owner);
  if (!c.isValid()) return std::nullopt;
  return c;
}

namespace {

void paintButton(QPushButton *b, const QColor &c) {
  QPalette p = b->palette();
  p.setColor(QPalette::Button, c);
  b->setPalette(p);
  b->setAutoFillBackground(true);
}

// The search windows the fonts and colours of this window reach while
// they are open.
QWidget *openWindowPart(const char *window, const char *part) {
  const QString name = QString::fromLatin1(window);
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.crbegin(); it != windows.crend(); ++it)
    if ((*it)->isVisible() && (*it)->objectName().compare(name, Qt::CaseInsensitive) == 0)
      return (*it)->findChild<QWidget *>(QString::fromLatin1(part));
  return nullptr;
}

// A font chosen for one of the panes, preset with what that pane's
// settings hold; bold is asked only where the pane keeps it.
struct ChosenFont {
  QString name;
  int size = 0;
  bool bold = false;
};
std::optional<ChosenFont> askPaneFont(const CorpusSettings &s, int nameLine, int sizeLine, int boldLine,
                                      QWidget *owner) {
  QFont initial;
  if (const QString name = s.text(nameLine); !name.isEmpty()) initial.setFamily(name);
  if (s.number(sizeLine) > 0) initial.setPointSize(int(s.number(sizeLine)));
  initial.setBold(boldLine != 0 && s.number(boldLine) == 1);
  const std::optional<QFont> chosen = askFont(initial, owner);
  if (!chosen || chosen->family().isEmpty()) return std::nullopt;
  return ChosenFont{chosen->family(), qRound(chosen->pointSizeF()), chosen->bold()};
}

void setWidgetFont(QWidget *widget, const ChosenFont &f, bool withBold) {
  if (!widget) return;
  QFont font = widget->font();
  font.setFamily(f.name);
  if (f.size > 0) font.setPointSize(f.size);
  if (withBold) font.setBold(f.bold);
  if (auto *text = qobject_cast<TextControl *>(widget)) {
    text->document()->setDefaultFont(font);
    text->editor()->setFont(font);
    return;
  }
  if (auto *grid = qobject_cast<Grid *>(widget)) {
    grid->setFont(font);
    return;
  }
  widget->setFont(font);
}

void setWidgetBack(QWidget *widget, const QColor &c) {
  if (!widget) return;
  if (auto *grid = qobject_cast<Grid *>(widget)) {
    grid->setBackColor(colourValue(c));
    return;
  }
  if (auto *text = qobject_cast<TextControl *>(widget)) widget = text->editor();
  QPalette p = widget->palette();
  p.setColor(QPalette::Base, c);
  widget->setPalette(p);
}

void fontButton(QPushButton *b, const QString &name, qint64 size, bool bold) {
  QFont f = b->font();
  if (!name.isEmpty()) f.setFamily(name);
  if (size > 0) f.setPointSize(int(std::min<qint64>(size, 24)));
  f.setBold(bold);
  b->setFont(f);
}
}  // namespace

void setColourDialogRunner(ColourDialogRunner runner) { colourRunner() = std::move(runner); }

const QList<SettingsCheckBox> &settingsCheckBoxes() {
  static const QList<SettingsCheckBox> boxes = {
      {"chkDontShowAgain", "Don't display help tips on starting program", 493},
      {"chkAlwaysWarnAboutDelete", "Always confirm delete actions", 179},
      {"chkNoExtFileInterface", "Don't use program's own file/folder interface ?", 153},
      {"chkUseSimpleList", "Use quick display of files on directory level ?", 154},
      {"chkByteWiseOpMode", "Fast text retrieval ( for West European languages ) ? ", 137},
      {"chkMaximiseAtStartup", "Maximise window size at startup", 253},
      {"chkCheckParametersBeforeSearch", "Check parameters before search ?", 181},
      {"chkGridButtonClick", "Grid button click = view cell contents", 142},
      {"chkConfirmParameters", "Confirm parameters after setting them ?", 141},
      {"chkConfirmComplexSearch", "Always confirm complex searches ?", 138},
  };
  return boxes;
}

frmSettings::frmSettings(CorpusMainWindow &window) : QDialog(&window), w_(window) {
  setObjectName(QStringLiteral("frmSettings"));
  setWindowTitle(QStringLiteral("Settings"));
  CorpusSettings &settings = w_.settings;
  auto *outer = new QVBoxLayout(this);
  auto *top = new QHBoxLayout;
  auto *display = new QGroupBox(QStringLiteral(" Display "), this);
  auto *displayLayout = new QVBoxLayout(display);
  for (const SettingsCheckBox &b : settingsCheckBoxes()) {
    auto *box = new QCheckBox(QString::fromLatin1(b.caption), display);
    box->setObjectName(QString::fromLatin1(b.name));
    box->setChecked(settings.number(b.line) == 1);
    const int line = b.line;
    connect(box, &QCheckBox::clicked, this, [&settings, line](bool on) { settings.set(line, on ? 1 : 0); });
    displayLayout->addWidget(box);
    checkBoxes.insert(box->objectName(), box);
  }
  imgQuickHelp = new QPushButton(QStringLiteral("?"), display);
  displayLayout->addWidget(imgQuickHelp, 0, Qt::AlignRight);
  top->addWidget(display, 1);

  auto *other = new QGroupBox(this);
  auto *otherLayout = new QGridLayout(other);
  cmdErrorMessages = new QPushButton(QStringLiteral("Error Messages"), other);
  txtReturnPassword = new QLineEdit(other);
  txtReturnPassword->setEchoMode(QLineEdit::Password);
  cmdGetWallpaper = new QPushButton(QStringLiteral("Get wallpaper file"), other);
  lblGetWallpaper = new QLabel(settings.text(kDatasetPicture), other);
  otherLayout->addWidget(cmdErrorMessages, 0, 0, 1, 2);
  otherLayout->addWidget(new QLabel(QStringLiteral("Return password"), other), 1, 0);
  otherLayout->addWidget(txtReturnPassword, 1, 1);
  otherLayout->addWidget(cmdGetWallpaper, 2, 0);
  otherLayout->addWidget(lblGetWallpaper, 2, 1);
  cmdYourBrowser = new QPushButton(QStringLiteral("Your browser"), other);
  cmdCustomProg = new QPushButton(QStringLiteral("Custom program"), other);
  cmdMarkup = new QPushButton(QStringLiteral("Markup codes"), other);
  cmdPuncDelimit = new QPushButton(QStringLiteral("Delimiters, punctuation"), other);
  otherLayout->addWidget(cmdYourBrowser, 3, 0);
  otherLayout->addWidget(cmdCustomProg, 3, 1);
  otherLayout->addWidget(cmdMarkup, 4, 0);
  otherLayout->addWidget(cmdPuncDelimit, 4, 1);
  top->addWidget(other, 1);
  outer->addLayout(top);

  auto *fonts = new QGroupBox(QStringLiteral(" Fonts and colours "), this);
  auto *fontsLayout = new QGridLayout(fonts);
  const std::pair<QPushButton **, const char *> buttons[] = {
      {&cmdReturnsListFont, "Returns list font"}, {&cmdGridFont, "Grid returns font"},
      {&cmdGridColour, "Grid returns colour"},    {&cmdRetrieveColour, "Returns text colour"},
      {&cmdReturnsTextFont, "Returns text font"}, {&cmdMenuFont, "Menu font"},
      {&cmdTextFont, "Text font"},                {&cmdTextBackColour, "Colour for text"},
      {&cmdTreeFont, "Tree font"},                {&cmdTreeBackColour, "Colour for tree"}};
  int i = 0;
  for (const auto &[slot, caption] : buttons) {
    *slot = new QPushButton(QString::fromLatin1(caption), fonts);
    fontsLayout->addWidget(*slot, i / 2, i % 2);
    ++i;
  }
  outer->addWidget(fonts);
  cmdAccept = new QPushButton(QStringLiteral("&Close"), this);
  outer->addWidget(cmdAccept, 0, Qt::AlignRight);
  for (QPushButton *b : findChildren<QPushButton *>()) b->setAutoDefault(false);

  connect(cmdAccept, &QPushButton::clicked, this, &QDialog::accept);
  // Only a change of the box touches the password: opening and closing the
  // window keeps it; an emptied box removes it.
  connect(txtReturnPassword, &QLineEdit::textEdited, this,
          [&settings](const QString &t) { settings.setReturnPassword(t); });
  connect(cmdErrorMessages, &QPushButton::clicked, this, [this, &settings] {
    const bool on = settings.number(kShowErrorMessages) == 1;
    const int answer =
        msgBox(QStringLiteral("Show error messages triggered by program/operating system?") + kSetCrLf +
                   QStringLiteral("( this can be normally be left at \"NO\" )") + kSetCrLf + kSetCrLf +
                   QStringLiteral("Current setting: ") + (on ? QStringLiteral("YES") : QStringLiteral("NO")),
               mb::YesNo | mb::Question, QString(), this);
    settings.set(kShowErrorMessages, answer == mb::Yes ? 1 : 0);
  });
  connect(cmdGetWallpaper, &QPushButton::clicked, this, [this, &settings] {
    const QString before = QDir::currentPath();
    w_.fileDialog.ChosenFile.clear();
    w_.fileDialog.FileDialogMode = kWallpaperMode;
    w_.fileDialog.FileDialogSaving = 0;
    runFileDialogRequest(w_.fileDialog, settings, this);
    if (w_.fileDialog.DialogResult == 1 && !w_.fileDialog.ChosenFiles.isEmpty()) {
      settings.set(kDatasetPicture, w_.fileDialog.ChosenFiles.first());
      lblGetWallpaper->setText(w_.fileDialog.ChosenFiles.first());
    }
    QDir::setCurrent(before);
  });
  const std::pair<QPushButton *, const char *> commands[] = {{cmdYourBrowser, "SetBrowser"},
                                                             {cmdCustomProg, "SetMyProgram"},
                                                             {cmdMarkup, "MarkupCodes"},
                                                             {cmdPuncDelimit, "Delimiters"}};
  for (const auto &[button, id] : commands)
    connect(button, &QPushButton::clicked, this,
            [id = id] { CorpusCommands::shared().run(QString::fromLatin1(id)); });

  // The help opens at this window's own part of the page.
  connect(imgQuickHelp, &QPushButton::clicked, this, [] {
    QCoreApplication::processEvents();
    showProgramPage(contextHelpPage(), kSettingsHelpAnchor);
  });

  connect(cmdTextFont, &QPushButton::clicked, this, [this, &settings] {
    w_.fontDialog.FontDialogAccepted = 0;
    if (chooseFontWithDialog(w_.fontDialog, settings, fontarea::Text, this)) {
      settings.set(kTextFontName, w_.fontDialog.ChosenFontName);
      settings.set(kTextFontSize, w_.fontDialog.ChosenFontSize);
      settings.set(kTextFontBold, w_.fontDialog.ChosenFontStyle == 1 ? 1 : 0);
      // Style codes: 1 bold, 2 italic, 3 both, 4 underlined.
      const int style = w_.fontDialog.ChosenFontStyle;
      // The next start styles the pane from this code, not from the bold.
      settings.set(line::TextFontStyle, style);
      QFont f(w_.fontDialog.ChosenFontName, w_.fontDialog.ChosenFontSize);
      f.setBold(style == 1 || style == 3);
      f.setItalic(style == 2 || style == 3);
      f.setUnderline(style == 4);
      w_.textPane()->document()->setDefaultFont(f);
      w_.textPane()->editor()->setFont(f);
      // The whole shown text takes the font, not only what is typed next;
      // the caret goes back to the start with nothing selected.
      QTextCursor all(w_.textPane()->document());
      all.select(QTextCursor::Document);
      QTextCharFormat format;
      format.setFontFamilies({f.family()});
      format.setFontPointSize(f.pointSizeF());
      format.setFontWeight(f.bold() ? QFont::Bold : QFont::Normal);
      format.setFontItalic(f.italic());
      format.setFontUnderline(f.underline());
      all.mergeCharFormat(format);
      w_.textPane()->setSelStart(0);
      w_.textPane()->setSelLength(0);
      // From now on a dataset's header no longer sets the text font.
      settings.set(line::TextFontChosen, 1);
    }
    w_.fontDialog.FontDialogAccepted = 0;
    // The pane has the focus again once this window closes.
    w_.textPane()->editor()->setFocus();
    ShowChoices();
  });
  connect(cmdTreeFont, &QPushButton::clicked, this, [this, &settings] {
    w_.fontDialog.FontDialogAccepted = 0;
    if (!chooseFontWithDialog(w_.fontDialog, settings, fontarea::Tree, this)) return;
    if (!w_.fontDialog.ChosenFontName.isEmpty()) settings.set(kTreeFontName, w_.fontDialog.ChosenFontName);
    if (w_.fontDialog.ChosenFontSize > 0) settings.set(kTreeFontSize, w_.fontDialog.ChosenFontSize);
    settings.set(kTreeFontBold, w_.fontDialog.ChosenFontStyle == 1 ? 1 : 0);
    // With the file list on show the tree takes the font at its next start.
    if (w_.FileDisplayMode != 0) return;
    QFont f = w_.tree()->font();
    f.setFamily(settings.text(kTreeFontName));
    if (settings.number(kTreeFontSize) > 0) f.setPointSize(int(settings.number(kTreeFontSize)));
    f.setBold(settings.number(kTreeFontBold) == 1);
    w_.tree()->setFont(f);
    ShowChoices();
  });
  connect(cmdMenuFont, &QPushButton::clicked, this, [this, &settings] {
    const auto f = askPaneFont(settings, kMenuFontName, kMenuFontSize, kMenuFontBold, this);
    if (!f) return;
    settings.set(kMenuFontName, f->name);
    settings.set(kMenuFontSize, f->size);
    settings.set(kMenuFontBold, f->bold ? 1 : 0);
    w_.applyMenuFont();
    ShowChoices();
  });
  connect(cmdReturnsListFont, &QPushButton::clicked, this, [this, &settings] {
    const auto f = askPaneFont(settings, kReturnsListFontName, kReturnsListFontSize, kReturnsListFontBold, this);
    if (!f) return;
    settings.set(kReturnsListFontName, f->name);
    settings.set(kReturnsListFontSize, f->size);
    settings.set(kReturnsListFontBold, f->bold ? 1 : 0);
    setWidgetFont(openWindowPart("frmQuickFind", "ListView1"), *f, true);
    ShowChoices();
  });
  // The returns text keeps its weight: only name and size are asked.
  connect(cmdReturnsTextFont, &QPushButton::clicked, this, [this, &settings] {
    const auto f = askPaneFont(settings, kReturnsTextFontName, kReturnsTextFontSize, 0, this);
    if (!f) return;
    settings.set(kReturnsTextFontName, f->name);
    settings.set(kReturnsTextFontSize, f->size);
    if (QWidget *advanced = openWindowPart("frmRetrieve", "TxtCtrlBox"))
      setWidgetFont(advanced, *f, false);
    else
      setWidgetFont(openWindowPart("frmQuickFind", "tmpRTFbox"), *f, false);
  });
  connect(cmdGridFont, &QPushButton::clicked, this, [this, &settings] {
    const auto f = askPaneFont(settings, kGridFontName, kGridFontSize, 0, this);
    if (!f) return;
    settings.set(kGridFontName, f->name);
    settings.set(kGridFontSize, f->size);
    setWidgetFont(openWindowPart("frmRetrieve", "ReturnsGrid"), *f, false);
    ShowChoices();
  });
  connect(cmdTextBackColour, &QPushButton::clicked, this, [this] { chooseColour(cmdTextBackColour, kTextBack, true); });
  connect(cmdRetrieveColour, &QPushButton::clicked, this,
          [this] { chooseColour(cmdRetrieveColour, kReturnsTextColour, true); });
  connect(cmdGridColour, &QPushButton::clicked, this, [this] { chooseColour(cmdGridColour, kGridReturnsColour, true); });
  connect(cmdTreeBackColour, &QPushButton::clicked, this, [this] { chooseColour(cmdTreeBackColour, kTreeBack, false); });

  ShowChoices();
  SharedWindowKeys::install(this);
}

void frmSettings::chooseColour(QPushButton *button, int line, bool blackCancels) {
  CorpusSettings &settings = w_.settings;
  const QColor initial = colourFromValue(long(settings.number(line)));
  const std::optional<QColor> chosen = askColour(initial, this);
  if (blackCancels && (!chosen || colourValue(*chosen) == 0)) return;
  const QColor c = chosen.value_or(initial);
  settings.set(line, qint64(colourValue(c)));
  if (line == kReturnsTextColour) {
    // The button shows the returns text's colour only where that text is
    // on show; the next opening of this window shows the stored one.
    if (QWidget *returnsText = openWindowPart("frmRetrieve", "TxtCtrlBox")) {
      setWidgetBack(returnsText, c);
      paintButton(button, c);
    }
    return;
  }
  paintButton(button, c);
  if (line == kGridReturnsColour) setWidgetBack(openWindowPart("frmRetrieve", "ReturnsGrid"), c);
  if (line == kTreeBack) {
    for (QWidget *view : {static_cast<QWidget *>(w_.tree()), static_cast<QWidget *>(w_.fileList())}) {
      QPalette p = view->palette();
      p.setColor(QPalette::Base, c);
      view->setPalette(p);
    }
  }
}

void frmSettings::ShowChoices() {
  const CorpusSettings &s = w_.settings;
  fontButton(cmdTextFont, s.text(kTextFontName), s.number(kTextFontSize), s.number(kTextFontBold) == 1);
  fontButton(cmdTreeFont, s.text(kTreeFontName), s.number(kTreeFontSize), s.number(kTreeFontBold) == 1);
  fontButton(cmdMenuFont, s.text(kMenuFontName), s.number(kMenuFontSize), s.number(kMenuFontBold) == 1);
  fontButton(cmdGridFont, s.text(kGridFontName), s.number(kGridFontSize), false);
  fontButton(cmdReturnsListFont, s.text(kReturnsListFontName), s.number(kReturnsListFontSize),
             s.number(kReturnsListFontBold) == 1);
  fontButton(cmdReturnsTextFont, s.text(kReturnsTextFontName), s.number(kReturnsTextFontSize),
             s.number(kReturnsTextFontBold) == 1);
  for (const auto &[button, line] : {std::pair{cmdTextBackColour, kTextBack}, std::pair{cmdTreeBackColour, kTreeBack},
                                     std::pair{cmdRetrieveColour, kReturnsTextColour},
                                     std::pair{cmdGridColour, kGridReturnsColour}})
    // Black is the tree's own choice; for the other colours 0 means none was chosen.
    if (s.number(line) != 0 || line == kTreeBack) paintButton(button, colourFromValue(long(s.number(line))));
}

void frmSettings::showModal(CorpusMainWindow &window) {
  frmSettings w(window);
  runModal(w);
}

void installSettingsWindow(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> w(&window);
  // The user's own browser and program, kept in the settings.
  CorpusCommands::shared().provide(QStringLiteral("SetBrowser"), [w] {
    if (!w) return;
    QString path = w->settings.text(kCustomBrowserPath);
    frmProgramPath::showModal(
        browserPathKind([](const QString &p) { showCannotLoadFile(p, QStringLiteral("Custom browser")); }), path, w);
    w->settings.set(kCustomBrowserPath, path);
  });
  CorpusCommands::shared().provide(QStringLiteral("SetMyProgram"), [w] {
    if (!w) return;
    QString path = w->settings.text(kYourProgramPath);
    frmProgramPath::showModal(ownProgramPathKind([](const QString &p) { ShowCannotLocate(p); }), path, w);
    w->settings.set(kYourProgramPath, path);
  });
  CorpusCommands::shared().provide(QStringLiteral("Settings"), [w] {
    if (!w) return;
    const qint64 quickDisplay = w->settings.number(kQuickDisplay);
    frmSettings::showModal(*w);
    // The pane is prepared anew for the other display of returns.
    if (w && w->settings.number(kQuickDisplay) != quickDisplay) w->reloadShownText();
  });
}

}  // namespace vh::corpus
