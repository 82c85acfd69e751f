#include "word_processor/annotations/comment_choice_window.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/annotations/annotation_tools.h"
#include "word_processor/annotations/comment_box_tools.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/smart_quotes.h"

namespace vh::scribe {

namespace {
constexpr int kChooserCode = 78;
constexpr int kChooserTopLine = 1128, kChooserLeftLine = 1129, kChooserBrowserLine = 638;
constexpr long kChooserBoxColour = 0xF3F2FB;
}  // namespace

int &CommentChoice() {
  static int choice = 0;
  return choice;
}

frmCommentChoice::frmCommentChoice(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCommentChoice"));
  setWindowTitle(QStringLiteral("Compose MS Word compatible comment"));
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);
  txtFootNote = new TextControl(this);
  txtFootNote->setObjectName(QStringLiteral("txtFootNote"));
  tools_ = std::make_unique<CommentBoxTools>(txtFootNote, kChooserCode, this, [this] { inserted = true; });
  tools_->registerTargets();
  CommentBoxTools &t = *tools_;
  TextControl *box = txtFootNote;

  auto item = [this](QMenu *menu, const char *name, const char *caption, const char *key, std::function<void()> f) {
    windowMenuCommand(this, menu, name, QString::fromUtf8(caption), QLatin1String(key), std::move(f));
  };
  QMenu *file = menuBar->addMenu(QStringLiteral("&File"));
  item(file, "mnuProceed", "&Proceed", "F12", [this] { cmdOK_Click(); });
  item(file, "mnuExplorer", "&Explorer", "Ctrl+Shift+F9", [] {
    if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
  });
  item(file, "mnuBrowser", "&Browser", "Ctrl+B", [] { RunSuiteProgram(G().settings.text(kChooserBrowserLine)); });
  item(file, "mnuTextEditor", "Text &editor", "Ctrl+E", [] { RunTextEditor(); });
  item(file, "mnuDesktop", "&Desktop    ( Ctrl-Alt-D )", "", [] { ToggleDesktop(); });
  item(file, "mnuExit", "E&xit this level", "Ctrl+Q", [this] { CloseWindow(); });
  QMenu *edit = menuBar->addMenu(QStringLiteral("&Edit"));
  item(edit, "mnuFind", "&Find string", "Ctrl+F", [&t] { t.find(false); });
  item(edit, "mnuReplace", "&Replace strings", "Ctrl+R", [&t] { t.find(true); });
  item(edit, "mnuSelectAll", "Select &all", "Ctrl+A", [box] {
    box->selectAll();
    box->setFocus();
  });
  item(edit, "mnuCopy", "&Copy", "Ctrl+C", [box] { box->copy(); });
  item(edit, "mnuCut", "C&ut", "Ctrl+X", [this, box] {
    box->cut();
    inserted = true;
  });
  item(edit, "mnuPaste", "&Paste", "Ctrl+V", [this, box] {
    box->paste();
    inserted = true;
  });
  item(edit, "mnuCumulative", "Cumulative c&lip", "Ctrl+Y", [&t] { t.cumulativeClip(); });
  item(edit, "mnuViewAndPaste", "View and paste    ( Ctrl-Alt-V )", "", [&t] { t.viewAndPaste(); });
  item(edit, "mnuDate", "Enter &date", "Ctrl+D", [&t] { t.dateString(); });
  item(edit, "mnuWordList", "&Word list", "Ctrl+K", [&t] { t.wordList(); });
  item(edit, "mnuSmallStrings", "&Small strings    ( Ctrl-9 )", "", [&t] { t.smallStrings(); });
  item(edit, "mnuAscii", "ASCII s&ymbols", "Shift+F6", [&t] { t.asciiTable(); });
  item(edit, "mnuUnicode", "U&nicode", "Ctrl+U", [&t] { t.symbolTables(); });
  QMenu *format = menuBar->addMenu(QStringLiteral("F&ormat"));
  item(format, "mnuBold", "&Bold    ( Ctrl-Shift-B )", "", [&t] { t.formatTags(1); });
  item(format, "mnuItalic", "&Italic    ( Ctrl-Shift-I )", "", [&t] { t.formatTags(0); });
  item(format, "mnuUnderline", "&Underline    ( Ctrl-Shift-U )", "", [&t] { t.formatTags(2); });
  item(format, "mnuStrikethru", "&Strikethru    ( Ctrl-Shift-X )", "", [&t] { t.formatTags(3); });
  item(format, "mnuClearFormatting", "&Clear formatting    ( Ctrl-0 )", "", [&t] { t.removeFormatTags(); });

  auto *upper = new QGroupBox(this);
  upper->setObjectName(QStringLiteral("Frame2"));
  auto *upperLayout = new QVBoxLayout(upper);
  auto *tools = new QHBoxLayout;
  auto *tools2 = new QHBoxLayout;
  auto button = [this](QBoxLayout *row, const char *name, const QString &caption, std::function<void()> f) {
    auto *b = new QPushButton(caption, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, std::move(f));
    return b;
  };
  cmdExplorer = button(tools, "cmdExplorer", QStringLiteral("Explorer"), [] {
    if (ActiveDocument()) ExploreFolder(FolderOfActiveText());
  });
  cmdBrowser = button(tools, "cmdBrowser", QStringLiteral("Browser"),
                      [] { RunSuiteProgram(G().settings.text(kChooserBrowserLine)); });
  cmdDesktop = button(tools, "cmdDesktop", QStringLiteral("Desktop"), [] { ToggleDesktop(); });
  cmdSelectAll = button(tools, "cmdSelectAll", QStringLiteral("All"), [box] {
    box->selectAll();
    box->setFocus();
  });
  cmdCopyToClip = button(tools2, "cmdCopyToClip", QStringLiteral("Copy"), [box] { box->copy(); });
  cmdClip = button(tools2, "cmdClip", QStringLiteral("Clip"), [&t] { t.cumulativeClip(); });
  cmdWordList = button(tools2, "cmdWordList", QStringLiteral("Words"), [&t] { t.wordList(); });
  cmdSymbols = button(tools2, "cmdSymbols", QStringLiteral("ASCII"), [&t] { t.asciiTable(); });
  cmdUnicode = button(tools2, "cmdUnicode", QStringLiteral("Unicode"), [&t] { t.symbolTables(); });
  cmdBold = button(tools, "cmdBold", QStringLiteral("B"), [&t] { t.formatTags(1); });
  cmdItalic = button(tools, "cmdItalic", QStringLiteral("I"), [&t] { t.formatTags(0); });
  cmdUnderline = button(tools, "cmdUnderline", QStringLiteral("U"), [&t] { t.formatTags(2); });
  cmdStrikethru = button(tools, "cmdStrikethru", QStringLiteral("S"), [&t] { t.formatTags(3); });
  tools->addStretch();
  tools2->addStretch();
  upperLayout->addLayout(tools);
  upperLayout->addLayout(tools2);
  upperLayout->addWidget(txtFootNote, 1);
  auto *copyRow = new QHBoxLayout;
  cmdCopyAndClose = button(copyRow, "cmdCopyAndClose",
                           QStringLiteral("Copy text to clipboard and retrieve in new comment with <Ctrl-&V>"),
                           [this] { CopyAndClose(); });
  copyRow->addStretch();
  upperLayout->addLayout(copyRow);
  layout->addWidget(upper, 1);

  auto *lower = new QGroupBox(this);
  lower->setObjectName(QStringLiteral("Frame1"));
  auto *lowerLayout = new QHBoxLayout(lower);
  auto *options = new QVBoxLayout;
  static const char *const captions[4] = {
      "Enter new MS &Word compatible comment    [ Ctrl-Alt-C ]",
      "&List all MS Word compatible comments    [ Alt-Shift-C ]",
      "C&ustom comment editor (needs separate comment file)",
      "Collect &VH Scribe comment markers / jokers in  text",
  };
  for (int i = 0; i < 4; ++i) {
    optChoice[i] = new QRadioButton(QString::fromUtf8(captions[i]), this);
    optChoice[i]->setObjectName(QStringLiteral("optChoice") + QString::number(i));
    optChoice[i]->installEventFilter(this);
    options->addWidget(optChoice[i]);
  }
  lowerLayout->addLayout(options, 1);
  auto *commands = new QVBoxLayout;
  cmdOK = button(commands, "cmdOK", QStringLiteral("&Proceed"), [this] { cmdOK_Click(); });
  cmdHelp = button(commands, "cmdHelp", QStringLiteral("&Help"), [] { ShowHelpTree(); });
  cmdCancel = button(commands, "cmdClose", QStringLiteral("&Close"), [this] { CloseWindow(); });
  lowerLayout->addLayout(commands);
  layout->addWidget(lower);

  AttachSmartQuotes(txtFootNote);
  {
    QPalette p = txtFootNote->editor()->palette();
    p.setColor(QPalette::Base, colourFromValue(kChooserBoxColour));
    txtFootNote->editor()->setPalette(p);
    txtFootNote->setTextBkColor(kChooserBoxColour);
  }
  tools_->keepKeysFirst(this, [this](int &key, int &shift) { boxKeyDown(key, shift); });

  const ScribeSettings &s = G().settings;
  setMinimumWidth(std::max({7335 / 15, lower->sizeHint().width() + 24, upper->sizeHint().width() + 24}));
  resize(minimumWidth(), 6600 / 15);
  if (s.number(kChooserLeftLine) > 0 || s.number(kChooserTopLine) > 0) move(int(s.number(kChooserLeftLine)) / 15, int(s.number(kChooserTopLine)) / 15);
  // Modal: out of reach on the screen, it would hold the program.
  if (QWidget *main = Host::current().mainWindow()) FitFormIntoWorkArea(main, this);
  int &c = CommentChoice();
  if (c < 0 || c > 3) c = 0;
  optChoice[c]->setChecked(true);
  SetDialogStatus(0);
  ApplyWindowStyle(this);
}

frmCommentChoice::~frmCommentChoice() = default;

void frmCommentChoice::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (firstActivation_) {
    firstActivation_ = false;
    optChoice[CommentChoice()]->setChecked(true);
  }
  txtFootNote->setFocus();
}

int frmCommentChoice::choice() const {
  for (int i = 0; i < 4; ++i)
    if (optChoice[i]->isChecked()) return i;
  return 3;
}

void frmCommentChoice::putBoxOnClipboard() {
  txtFootNote->setFocus();
  txtFootNote->selectAll();
  txtFootNote->copy();
  copied = true;
}

void frmCommentChoice::cmdOK_Click() {
  if (txtFootNote->textLength() > 0 && !copied) {
    const int answer = msgBox(QStringLiteral("Put entered text in Windows clipboard to retrieve into new comment?"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes) putBoxOnClipboard();
    else declined = true;
  }
  CommentChoice() = choice();
  SetDialogStatus(1);
  finish();
}

void frmCommentChoice::CopyAndClose() {
  putBoxOnClipboard();
  cmdOK_Click();
}

void frmCommentChoice::CloseWindow() {
  SetDialogStatus(0);
  finish();
}

void frmCommentChoice::reject() { CloseWindow(); }

void frmCommentChoice::closeEvent(QCloseEvent *event) {
  event->ignore();
  CloseWindow();
}

void frmCommentChoice::finish() {
  // Whatever put the text there, typing or a tool: text never copied and
  // never declined would be gone with the window.
  if (txtFootNote->textLength() > 0 && !copied && !declined) {
    const int answer =
        msgBox(QStringLiteral("Copy text to clipboard to access later?"), mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) {
      SetDialogStatus(0);
      return;
    }
    if (answer == mb::Yes) {
      putBoxOnClipboard();
      ShowClipboardContents();
    } else {
      declined = true;
    }
  }
  ScribeSettings &s = G().settings;
  s.set(kChooserTopLine, y() * 15);
  s.set(kChooserLeftLine, x() * 15);
  QDialog::done(DialogStatus() == 1 ? QDialog::Accepted : QDialog::Rejected);
}

bool frmCommentChoice::eventFilter(QObject *watched, QEvent *event) {
  // Enter on an option proceeds.
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    for (QRadioButton *o : optChoice)
      if (watched == o && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
        o->setChecked(true);
        cmdOK_Click();
        return true;
      }
  }
  return QDialog::eventFilter(watched, event);
}

void frmCommentChoice::boxKeyDown(int &key, int &shift) {
  bool closing = false;
  if (tools_->boxKey(key, shift, &closing)) {
    key = 0;
    if (closing) CloseWindow();
  }
}

int frmCommentChoice::ask(QWidget *parent) {
  SetDialogStatus(0);
  frmCommentChoice window(parent);
  runModal(window);
  return DialogStatus() == 1 ? CommentChoice() : -1;
}

}  // namespace vh::scribe
