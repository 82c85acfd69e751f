#include "word_processor/main_window/command_panels.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/dispatcher.h"
#include "common/core/window_placement.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/units.h"
#include "common/core/host.h"
#include "common/text_windows/clip_boxes_window.h"
#include "word_processor/core/alt_shortcuts.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/graphical_button.h"
#include "word_processor/core/launch_by_type.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/main_window/document_window.h"
#include "word_processor/main_window/scribe_main_window.h"

namespace vh::scribe {

namespace {
inline constexpr int kUseShortcutsLine = 856;

struct PanelButton {
  const char *name;
  char letter;  // 0: none
  const char *caption;
  std::function<void()> run;
};

// A command of the active text by its name; without a text nothing runs.
std::function<void()> onText(const char *command) {
  return [command] {
    auto *main = dynamic_cast<ScribeMainWindow *>(G().frame);
    DocumentWindow *w = main ? main->activeWindow() : nullptr;
    if (w && !w->runAny(QLatin1String(command))) ShowOptionUnavailable();
  };
}

QList<PanelButton> panelButtons(PanelKind kind) {
  switch (kind) {
    case PanelKind::Searches:
      return {{"gbFind", 'F', "&Find string", onText("mnuEdit_Search_Clack")},
              {"gbReplace", 'R', "&Replace strings", onText("mnuEdit_Replace_Clack")},
              {"gbExtFind", 'E', "&Extended search", onText("mnuEdit_ExtendedSearch_Clack")},
              {"gbExtReplace", 'D', "Exten&ded replace", onText("mnuEdit_ExtendedReplace_Clack")},
              {"gbAutoReplace", 'S', "Auto replace &strings", onText("mnuEdit_AutoReplace_Clack")},
              {"gbLocate", 'L', "&Locate string", onText("mnuEdit_Locate_Clack")},
              {"gbEmbedded", 0, "Replace embedded numbers", onText("mnuEdit_Numbering_Clack")},
              {"gbHTML", 0, "Enter / replace HTML codes", onText("mnuFormat_HTMLCodes_Clack")}};
    case PanelKind::Buffers:
      return {{"gbBlock", 'B', "&Block buffers", onText("mnuBlkBuff_Clack")},
              {"gbUndo", 'U', "&Undo buffers", onText("mnuUndoBuff_Clack")},
              {"gbMini", 'M', "&Mini texts", onText("mnuInsert_FormattedString_Clack")},
              {"gbWordlist", 'W', "&Word list", onText("mnuInsert_WordList_Clack")},
              {"gbArray", 'T', "&Text array", onText("mnuMacro_TxtArr_Clack")},
              {"gbSmall", 'S', "&Small strings", onText("mnuSmallStrings_Clack")},
              {"gbMacro", 'A', "Alt-key m&acros", onText("mnuInsert_AltMacro_Clack")},
              {"gbTemplate", 'E', "T&emplates", onText("mnuEdit_Template_Clack")},
              {"gbHold", 'H', "&Hold position", onText("mnuView_HoldPosition_Clack")}};
    case PanelKind::Clipboards:
      return {{"gbViewAndPaste", 'V', "&View and paste", onText("mnuEdit_ViewAndPaste_Clack")},
              {"gbCumulative", 'C', "&Cumulative clipboard", onText("mnuEdit_ViewClipboard_Clack")},
              {"gbViewer", 'B', "Clip&board viewer", [] { frmWinClips::showModalWindow(Host::current().mainWindow()); }}};
    case PanelKind::Editors:
      return {{"gbWorkbench", 'T', "&Text editor", [] { EditInTextEditor(QString()); }},
              {"gbPDFViewer", 'P', "&PDF viewer", [] { RunPdfViewer(QString()); }}};
    case PanelKind::Managers:
      return {{"gbManager", 'F', "&File manager", [] { RunFileManager(FolderOfActiveText()); }},
              {"gbHunter", 'I', "F&ind files", [] { RunFileFinder(FolderOfActiveText()); }},
              {"gbSeeker", 'T', "Find &text", [] { RunTextFinder(FolderOfActiveText()); }}};
  }
  return {};
}

struct PanelLook {
  const char *name, *caption;
  int topOffset;
  bool modalFlag;
};
PanelLook panelLook(PanelKind kind) {
  switch (kind) {
    case PanelKind::Searches: return {"frmSearches", "Searches", 7500, true};
    case PanelKind::Buffers: return {"frmBuffers", "Buffers", 7500, true};
    case PanelKind::Clipboards: return {"frmClipboards", "Clipboards", 10800, true};
    case PanelKind::Editors: return {"frmEditors", "Editors", 10400, false};
    case PanelKind::Managers: return {"frmManagers", "File management", 10400, false};
  }
  return {"", "", 0, false};
}

}  // namespace

frmCommandPanel::frmCommandPanel(PanelKind kind, QWidget *parent) : QDialog(parent), kind_(kind) {
  const PanelLook look = panelLook(kind);
  setObjectName(QLatin1String(look.name));
  setWindowTitle(QLatin1String(look.caption));
  setsModalFlag_ = look.modalFlag;
  if (setsModalFlag_) G().ModalPanelOpen = 1;
  auto *Frame1 = new QFrame(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  auto *grid = new QGridLayout(Frame1);
  const QList<PanelButton> buttons = panelButtons(kind);
  int i = 0;
  for (const PanelButton &b : buttons) {
    // The caption names the letter that runs the button.
    QString caption = QLatin1String(b.caption);
    caption.remove(QLatin1Char('&'));
    if (b.letter != 0) caption += QStringLiteral("   (%1)").arg(QLatin1Char(b.letter));
    auto *g = new GraphicalButton(caption, Frame1);
    g->setObjectName(QLatin1String(b.name));
    g->setMinimumSize(150, 48);
    g->setRaised(true);
    connect(g, &QAbstractButton::clicked, this, [run = b.run] { run(); });
    g->installEventFilter(this);
    grid->addWidget(g, i / 2, i % 2);
    ++i;
  }
  auto *gbClose = new GraphicalButton(QStringLiteral("Exit   (X)"), Frame1);
  gbClose->setObjectName(QStringLiteral("gbClose"));
  gbClose->setMinimumSize(150, 48);
  gbClose->setRaised(true);
  connect(gbClose, &QAbstractButton::clicked, this, &QDialog::close);
  gbClose->installEventFilter(this);
  grid->addWidget(gbClose, i / 2, i % 2);
  auto *layout = new QVBoxLayout(this);
  layout->addWidget(Frame1);
  ApplyWindowStyle(this);
  adjustSize();
  // Beside the side bar, below the main window's top by the panel's offset.
  if (auto *main = dynamic_cast<ScribeMainWindow *>(G().frame)) {
    const int side = main->iGrid1 ? main->iGrid1->width() : 0;
    move(main->x() + side + twipsToPixels(840), main->y() + twipsToPixels(look.topOffset));
    FitFormIntoWorkArea(main, this);
  }
}

frmCommandPanel::~frmCommandPanel() {
  if (setsModalFlag_) G().ModalPanelOpen = 0;
}

void frmCommandPanel::showModal(PanelKind kind, QWidget *parent) {
  frmCommandPanel window(kind, parent);
  runModal(window);
}

GraphicalButton *frmCommandPanel::button(const QString &name) const { return findChild<GraphicalButton *>(name); }

bool frmCommandPanel::RunLetter(QChar letter) {
  const QChar upper = letter.toUpper();
  if (upper == u'X') {
    close();
    return true;
  }
  for (const PanelButton &b : panelButtons(kind_))
    if (b.letter != 0 && QChar(b.letter) == upper) {
      b.run();
      return true;
    }
  return false;
}

bool frmCommandPanel::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::KeyPress && qobject_cast<GraphicalButton *>(watched)) {
    // Only the key code counts: Shift, Ctrl and Alt make no difference.
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
      RunLetter(QChar(u'A' + (key - Qt::Key_A)));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmCommandPanel::closeEvent(QCloseEvent *event) {
  if (setsModalFlag_) G().ModalPanelOpen = 0;
  QDialog::closeEvent(event);
}

// --- Key shortcuts ------------------------------------------------------------------

frmShortcuts::frmShortcuts(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmShortcuts"));
  setWindowTitle(QStringLiteral("Key shorcuts"));
  lstKeyShortcut = new QListWidget(this);
  lstKeyShortcut->setObjectName(QStringLiteral("lstKeyShortcut"));
  lstKeyShortcut->addItems(altShortcutKeyCaptions());
  lstFunction = new QListWidget(this);
  lstFunction->setObjectName(QStringLiteral("lstFunction"));
  lstFunction->addItems(altShortcutFunctionNames());
  chkUseShortcuts = new QCheckBox(QStringLiteral("&Use shortcuts"), this);
  chkUseShortcuts->setObjectName(QStringLiteral("chkUseShortcuts"));
  cmdOk = new QPushButton(QStringLiteral("&Set key shortcut"), this);
  cmdOk->setObjectName(QStringLiteral("cmdOk"));
  cmdClose = new QPushButton(QStringLiteral("&Close"), this);
  cmdClose->setObjectName(QStringLiteral("cmdClose"));
  auto showAssigned = [this](int row) {
    if (firstLoad_ || row < 0) return;
    const qint64 action = G().settings.number(altShortcutLineAt(row));
    lstFunction->setCurrentRow(action >= 0 && action < kAltShortcutActions ? int(action) : 0);
  };
  connect(lstKeyShortcut, &QListWidget::currentRowChanged, this, showAssigned);
  connect(lstFunction, &QListWidget::itemDoubleClicked, this, [this] { SetShortcut(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { SetShortcut(); });
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::close);
  connect(chkUseShortcuts, &QCheckBox::toggled, this, [](bool on) { G().settings.set(kUseShortcutsLine, on ? 1 : 0); });
  lstFunction->installEventFilter(this);
  auto *layout = new QGridLayout(this);
  layout->addWidget(lstKeyShortcut, 0, 0);
  layout->addWidget(lstFunction, 0, 1);
  layout->addWidget(chkUseShortcuts, 1, 0);
  auto *row = new QHBoxLayout;
  row->addWidget(cmdOk);
  row->addWidget(cmdClose);
  layout->addLayout(row, 1, 1);
  chkUseShortcuts->setChecked(G().settings.number(kUseShortcutsLine) == 1);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  lstKeyShortcut->setCurrentRow(0);
  firstLoad_ = false;
  showAssigned(0);
  resize(420, 380);
}

void frmShortcuts::showModal(QWidget *parent) {
  frmShortcuts window(parent);
  runModal(window);
}

void frmShortcuts::SetShortcut() {
  const int key = lstKeyShortcut->currentRow(), function = lstFunction->currentRow();
  if (key < 0 || function < 0) return;
  // A key with a command of its own in the text loses it only when the user
  // says so; the list then shows the key's shortcut as it stays.
  const int line = altShortcutLineAt(key);
  const QString question = G().settings.number(line) == function ? QString() : altShortcutTakeOverQuestion(key, function);
  if (!question.isEmpty() && msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
    const qint64 kept = G().settings.number(line);
    lstFunction->setCurrentRow(kept >= 0 && kept < kAltShortcutActions ? int(kept) : 0);
    lstKeyShortcut->setFocus();
    return;
  }
  G().settings.set(line, function);
  lstKeyShortcut->setFocus();
}

bool frmShortcuts::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstFunction && event->type() == QEvent::KeyPress) {
    const auto *k = static_cast<QKeyEvent *>(event);
    if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->text() == QLatin1String("-")) {
      SetShortcut();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh::scribe
