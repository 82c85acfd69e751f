#include "corpus/frame/help_tips_window.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHash>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {
const QString kFileMenu = QStringLiteral("&File");
const QString kOptions1 = QStringLiteral("Options &1");
const QString kOptions2 = QStringLiteral("Options &2");
const QString kFurther = QStringLiteral("&Further programs");
const QString kLegacy = QStringLiteral("&Legacy programs");
}  // namespace

const QList<HelpTipsItem> &helpTipsItems() {
  static const QList<HelpTipsItem> items = {
      {0, {}, QStringLiteral("&Goto storage area"), QStringLiteral("Ctrl+G"), kFileMenu, QStringLiteral("StorageArea")},
      {1, QStringLiteral("Settings"), QStringLiteral("&Settings"), QStringLiteral("F3"), kFileMenu, QStringLiteral("Settings")},
      {0, {}, QStringLiteral("&Website    ( Alt-W )"), {}, kFileMenu, QStringLiteral("Website")},
      {2, QStringLiteral("Desktop"), QStringLiteral("&Desktop    ( Alt-D )"), {}, kFileMenu, QStringLiteral("ToggleDesktop")},
      {99, QStringLiteral("Open a corpus"), QStringLiteral("&Open a corpus"), QStringLiteral("Ctrl+O"), kOptions1, QStringLiteral("OpenDataset")},
      {100, QStringLiteral("Recent corpora"), QStringLiteral("&Recent corpora"), QStringLiteral("Ctrl+R"), kOptions1, QStringLiteral("OpenFromRecentList")},
      {5, QStringLiteral("Quick search"), QStringLiteral("&Quick search"), QStringLiteral("Ctrl+Q"), kOptions1, QStringLiteral("QuickSearch")},
      {6, QStringLiteral("Advanced"), QStringLiteral("&Advanced search"), QStringLiteral("Ctrl+A"), kOptions1, QStringLiteral("AdvancedSearch")},
      {15, QStringLiteral("Blitz search"), QStringLiteral("&Blitz find string"), QStringLiteral("Ctrl+B"), kOptions1, QStringLiteral("BlitzSearch")},
      {7, QStringLiteral("Word list"), QStringLiteral("&Word list"), QStringLiteral("Ctrl+W"), kOptions1, QStringLiteral("WordList")},
      {8, QStringLiteral("Concordance"), QStringLiteral("&Concordance"), QStringLiteral("Ctrl+F3"), kOptions1, QStringLiteral("Concordance")},
      {9, QStringLiteral("Lexical clusters"), QStringLiteral("&Lexical clusters"), QStringLiteral("Ctrl+U"), kOptions1, QStringLiteral("Clusters")},
      {10, QStringLiteral("Make tree"), QStringLiteral("&Make tree"), QStringLiteral("Ctrl+N"), kOptions1, QStringLiteral("RunDatasetMaker")},
      {0, QStringLiteral("Help"), QStringLiteral("&Help"), QStringLiteral("F1"), kOptions2, QStringLiteral("ContextHelp")},
      {0, QStringLiteral("FAQs"), QStringLiteral("&Freqently asked questions"), QStringLiteral("Shift+F1"), kOptions2, QStringLiteral("Faq")},
      {0, QStringLiteral("Browser"), QStringLiteral("&Browser    ( Alt-B )"), {}, kOptions2, QStringLiteral("SetBrowser")},
      {4, QStringLiteral("Directory lister"), QStringLiteral("&Directory lister"), QStringLiteral("F2"), kOptions2, QStringLiteral("DirectoryLister")},
      {3, QStringLiteral("Explorer"), QStringLiteral("&Windows Explorer    ( Alt-X )"), {}, kOptions2, QStringLiteral("ExploreCurrentFolder")},
      {14, QStringLiteral("Text editor"), QStringLiteral("&Text editor"), {}, kOptions2, QStringLiteral("InternalEditor")},
      {13, QStringLiteral("Clipb. viewer"), QStringLiteral("&Clipboard viewer"), QStringLiteral("Ctrl+F2"), kOptions2, QStringLiteral("RunClipboardViewer")},
      {12, QStringLiteral(" Load files"), QStringLiteral("&Load files directly"), {}, kOptions2, QStringLiteral("StartFromDirectoryLevel")},
      {11, QStringLiteral("Quick make"), QStringLiteral("Quick make tree"), {}, kOptions2, QStringLiteral("QuickMakeDataset")},
      {0, QStringLiteral("Text tool"), QStringLiteral("Te&xt tool"), QStringLiteral("Ctrl+J"), kFurther, QStringLiteral("RunTextEditor")},
      {0, QStringLiteral("Word processor"), QStringLiteral("&Word processor"), QStringLiteral("Ctrl+K"), kFurther, QStringLiteral("RunWordProcessor")},
      {0, QStringLiteral("File manager"), QStringLiteral("File &manager"), QStringLiteral("Ctrl+M"), kFurther, QStringLiteral("RunFileManager")},
      {0, QStringLiteral("Find files"), QStringLiteral("Find &files"), {}, kFurther, QStringLiteral("RunFileFinder")},
      {0, QStringLiteral("Find text"), QStringLiteral("Find &text"), {}, kFurther, QStringLiteral("RunTextFinder")},
      {0, QStringLiteral("Calculator"), QStringLiteral("Load calc&ulator"), QStringLiteral("Ctrl+F8"), kFurther, QStringLiteral("RunCalculator")},
      {0, QStringLiteral("List processor"), QStringLiteral("List &processor"), {}, kFurther, QStringLiteral("RunRoster")},
      {0, QStringLiteral("Text database"), QStringLiteral("Text &database editor"), {}, kFurther, QStringLiteral("RunTextDatabase")},
      {0, QStringLiteral("PDF viewer"), QStringLiteral("&PDF viewer"), {}, kFurther, QStringLiteral("RunPdfViewer")},
      {0, {}, QStringLiteral("&Database editor"), QStringLiteral("Shift+F4"), kLegacy, QStringLiteral("RunDatabaseEditor")},
      {0, {}, QStringLiteral("&VH Foundry"), {}, kLegacy, QStringLiteral("RunFoundry")},
      {0, {}, QStringLiteral("&VH Tabulist"), {}, kLegacy, QStringLiteral("RunTabulist")},
  };
  return items;
}

QString helpTipsChoiceCommand(int choice) {
  if (choice == 0) return QString();
  for (const HelpTipsItem &i : helpTipsItems())
    if (i.choice == choice) return i.command;
  return QString();
}

frmQuickHelp::frmQuickHelp(const QString &tipsFile, bool noHelpTips, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmQuickHelp"));
  setWindowTitle(QStringLiteral("Help tips"));
  auto *layout = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  layout->setMenuBar(menuBar);

  QHash<QString, QMenu *> menus;
  for (const QString &title : {kFileMenu, kOptions1, kOptions2, kFurther}) menus[title] = menuBar->addMenu(title);
  auto *buttons = new QGridLayout;
  int slot = 0;
  for (const HelpTipsItem &item : helpTipsItems()) {
    if (!item.menuItem.isEmpty()) {
      // The submenu comes where its first item does: after the other programs.
      if (item.menu == kLegacy && !menus.contains(kLegacy)) menus[kLegacy] = menus[kFurther]->addMenu(kLegacy);
      QAction *a = menus[item.menu]->addAction(item.menuItem);
      if (!item.shortcut.isEmpty()) a->setShortcut(QKeySequence::fromString(item.shortcut, QKeySequence::PortableText));
      connect(a, &QAction::triggered, this, [this, item] { choose(item); });
    }
    if (!item.button.isEmpty()) {
      auto *b = new QPushButton(item.button, this);
      b->setAutoDefault(false);
      connect(b, &QPushButton::clicked, this, [this, item] { choose(item); });
      buttons->addWidget(b, slot / 2, slot % 2);
      ++slot;
    }
  }
  menus[kFileMenu]->addSeparator();
  QAction *exit = menus[kFileMenu]->addAction(QStringLiteral("E&xit"));
  connect(exit, &QAction::triggered, this, &QDialog::reject);
  cmdExit = new QPushButton(QStringLiteral("Exit"), this);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  cmdExit->setAutoDefault(false);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  buttons->addWidget(cmdExit, slot / 2 + 1, 0, 1, 2);

  TXTextControl1 = new TextControl(this);
  TXTextControl1->setObjectName(QStringLiteral("TXTextControl1"));
  TXTextControl1->editor()->setReadOnly(true);
  auto *body = new QHBoxLayout;
  body->addLayout(buttons);
  body->addWidget(TXTextControl1, 1);
  layout->addLayout(body, 1);

  chkDontShowAgain = new QCheckBox(QStringLiteral("Don't show this window on startup"), this);
  chkDontShowAgain->setObjectName(QStringLiteral("chkDontShowAgain"));
  chkDontShowAgain->setChecked(noHelpTips);
  layout->addWidget(chkDontShowAgain);
  resize(900, 560);
  ApplyWindowStyle(this);
  SharedWindowKeys::install(this);

  if (!tipsFile.isEmpty() && QFileInfo(tipsFile).isFile())
    TXTextControl1->load(tipsFile, textformat::Rtf);
  else
    showCannotLocate(tipsFile);
}

QPushButton *frmQuickHelp::button(const QString &caption) const {
  for (QPushButton *b : findChildren<QPushButton *>())
    if (b->text() == caption) return b;
  return nullptr;
}

QAction *frmQuickHelp::menuAction(const QString &caption) const {
  for (QAction *a : menuBar->findChildren<QAction *>())
    if (a->text() == caption) return a;
  return nullptr;
}

void frmQuickHelp::choose(const HelpTipsItem &item) {
  if (item.choice != 0) {
    QuickHelpChoice = item.choice;
    DialogResult = 1;
    accept();
    return;
  }
  CorpusCommands::shared().run(item.command);
}

}  // namespace vh::corpus
