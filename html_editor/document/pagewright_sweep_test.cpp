// Every menu item, tool button, side-bar row and key of VH_Pagewright run in
// each view through the program's own wiring: none may crash, and each one
// either acts, asks, warns or says it is not available.

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDockWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QToolButton>

#include "common/core/command_grid.h"
#include "common/core/launcher.h"
#include "common/platform/system/keys.h"
#include "html_editor/document/key_tables.h"
#include "html_editor/document/test_pagewright.h"
#include "html_editor/document/tool_windows.h"
#include "html_editor/frame/command_tables.h"

namespace vh::pagewright::test {
namespace {

int qtKeyOf(int vkCode) {
  if ((vkCode >= 'A' && vkCode <= 'Z') || (vkCode >= '0' && vkCode <= '9')) return vkCode;
  if (vkCode >= vk::F1 && vkCode <= vk::F1 + 11) return Qt::Key_F1 + (vkCode - vk::F1);
  switch (vkCode) {
    case vk::Space: return Qt::Key_Space;
    case vk::Enter: return Qt::Key_Return;
    case vk::Escape: return Qt::Key_Escape;
    case vk::Left: return Qt::Key_Left;
    case vk::Right: return Qt::Key_Right;
    case vk::Up: return Qt::Key_Up;
    case vk::Down: return Qt::Key_Down;
    case vk::Home: return Qt::Key_Home;
    case vk::Clear: return Qt::Key_Clear;
    default: return 0;
  }
}

Qt::KeyboardModifiers modifiersOf(int shiftState) {
  Qt::KeyboardModifiers m;
  if (shiftState & shift::Shift) m |= Qt::ShiftModifier;
  if (shiftState & shift::Ctrl) m |= Qt::ControlModifier;
  if (shiftState & shift::Alt) m |= Qt::AltModifier;
  return m;
}

class PagewrightSweepTest : public PagewrightTest {
 protected:
  void SetUp() override {
    PagewrightTest::SetUp();
    writeSettings();
    start();
    setProgramStarter([this](const ProgramStart &s) {
      started << s.program;
      return true;
    });
    // Every window a command shows modally is closed as soon as it shows.
    closer.setInterval(0);
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (QWidget *popup = QApplication::activePopupWidget()) {
        shown << QStringLiteral("popup:") + popup->objectName();
        popup->close();
      }
      if (QWidget *modal = QApplication::activeModalWidget()) {
        shown << modal->objectName() + QStringLiteral("/") + modal->windowTitle();
        if (auto *d = qobject_cast<QDialog *>(modal)) d->reject();
        else modal->close();
      }
    });
    closer.start();
    frmMyGetFile::setRunner([this](frmMyGetFile &d) {
      shown << QStringLiteral("picker");
      d.show();
      d.Cancel();
    });
    frmLoadList::setRunner([this](frmLoadList &) { shown << QStringLiteral("loaded files"); });
    // These run modally here, and the closer names and closes them.
    frmSavedAlteredFiles::setRunner({});
    frmSetYourProg::setRunner({});
    frmTemplates::setRunner({});
  }
  void TearDown() override {
    closer.stop();
    setProgramStarter({});
    PagewrightTest::TearDown();
  }
  void prepare(int view) {
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w != frame.get() && w->isVisible() && !qobject_cast<QMenu *>(w)) w->close();
    if (!active()) G().NewDocument();
    QApplication::processEvents();
    active()->selectTab(view::Source);
    active()->rtfText->setText(QStringLiteral("<P>Hello world</P>\r\nSecond\tline"));
    active()->rtfText->setSelStart(3);
    active()->rtfText->setSelLength(5);
    active()->TxtPad->setText(QStringLiteral("Pad text"));
    active()->TxtPad->setSelStart(0);
    active()->TxtPad->setSelLength(3);
    active()->selectTab(view);
    QApplication::clipboard()->setText(QStringLiteral("clip"));
    prompts().clear();
    shown.clear();
    started.clear();
    before = state();
  }
  QString state() {
    QStringList s;
    s << QString::number(openWindows()) << QString::number(G().ViewMode);
    if (mdiDocForm *d = active()) {
      s << d->rtfText->text() << QString::number(d->rtfText->selStart()) << QString::number(d->rtfText->selLength())
        << d->TxtPad->text() << QString::number(d->TxtPad->selStart()) << QString::number(d->TxtPad->selLength())
        << QString::number(d->rtfText->dataChanged());
    }
    if (mdiDocForm *d = active()) {
      s << d->rtfText->editor()->toHtml() << d->TxtPad->editor()->toHtml() << QString::number(d->TxtPad->controlChars());
      if (QMdiSubWindow *sub = frame->subWindowOf(d)) s << QString::number(sub->windowState());
    }
    if (QWidget *f = QApplication::focusWidget()) s << f->objectName() << f->parentWidget()->objectName();
    s << QString::number(G().StopRequest) << QString::number(frame->windowState())
      << QString::number(G().settings.number(line::LoadedPanelShown));
    s << QApplication::clipboard()->text() << QString::number(frame->picDockstrip->parentWidget()->isVisibleTo(frame.get()))
      << QString::number(frame->picDockstrip->width()) << QString::number(frame->isMaximized());
    for (QWidget *w : QApplication::topLevelWidgets())
      if (w != frame.get() && w->isVisible()) s << QStringLiteral("top:") + w->objectName();
    // A selection taken into the anchor list.
    s << toolState().AnchorListText;
    return s.join(QChar(0x1F));
  }
  // What the command did: its messages, the windows it showed, the
  // programs it started, or "changed"; "NOTHING" when none of them.
  QString outcome() {
    QApplication::processEvents();
    QStringList out;
    for (const auto &m : prompts().messages) out << QStringLiteral("msg[") + m.text.left(70) + QStringLiteral("]");
    for (const QString &w : shown) out << QStringLiteral("win[") + w + QStringLiteral("]");
    for (const QString &p : started) out << QStringLiteral("start[") + p + QStringLiteral("]");
    if (state() != before) out << QStringLiteral("changed");
    return out.isEmpty() ? QStringLiteral("NOTHING") : out.join(QLatin1Char(' '));
  }
  // Silent only where the command has nothing to do with one untitled
  // document (arranging, the next window), where it is no command at all
  // ("S&how file info on save"), or where the tool bar's button does
  // nothing in that view.
  void expectAnswer(const QString &what, int view) {
    static const QStringList silentAnywhere{
        QStringLiteral("mnuFile_ShowInfoOnSave"), QStringLiteral("mnuWindow_Cascade"),
        QStringLiteral("mnuWindow_TileHorizontal"), QStringLiteral("mnuWindow_TileVertical"),
        QStringLiteral("mnuWindow_NextWindow"), QStringLiteral("mnuWindow_PrevWindow"),
        QStringLiteral("mnuSwitchFocus"), QStringLiteral("RestoreOriginalSize"), QStringLiteral("CycleArrangement")};
    static const QStringList silentOutsideSource{
        QStringLiteral("btnFileNew"), QStringLiteral("btnFileOpen"),   QStringLiteral("btnFileInfo"),
        QStringLiteral("btnLocate"),  QStringLiteral("btnFileList"),   QStringLiteral("btnRecentFiles")};
    static const QStringList silentInPreview{QStringLiteral("btnFileSave"), QStringLiteral("btnSaveAs")};
    const QString result = outcome();
    if (silentAnywhere.contains(what) || (view != view::Source && silentOutsideSource.contains(what)) ||
        (view == view::WebPage && silentInPreview.contains(what)))
      return;
    EXPECT_NE(result, QStringLiteral("NOTHING")) << what.toStdString() << " in view " << view;
    EXPECT_FALSE(QApplication::activeModalWidget()) << what.toStdString();
  }

  QTimer closer;
  QStringList shown, started;
  QString before;
};

bool leavesTheProgram(const QString &name) {
  return name == QLatin1String("mnuFile_Exit") || name == QLatin1String("btnExitProg") ||
         name == QLatin1String("mnuFile_SaveAlteredAndExit") || name == QLatin1String("mnuQuick23");
}

TEST_F(PagewrightSweepTest, EveryCommandAnswersInEveryView) {
  for (const int view : {view::Source, view::TextPad, view::WebPage}) {
    for (const MenuTable &menu : mainMenus())
      for (const MenuRow &row : menu.rows) {
        if (row.kind == RowKind::Separator || leavesTheProgram(QLatin1String(row.name))) continue;
        prepare(view);
        auto *a = frame->findChild<QAction *>(QLatin1String(row.name));
        ASSERT_TRUE(a) << row.name;
        a->setEnabled(true);
        a->trigger();
        expectAnswer(QLatin1String(row.name), view);
      }
    for (const ToolButtonRow &b : toolBarButtons()) {
      if (leavesTheProgram(QLatin1String(b.name))) continue;
      prepare(view);
      frame->findChild<QToolButton *>(QLatin1String(b.name))->click();
      expectAnswer(QLatin1String(b.name), view);
    }
    for (int row = 1; row <= 16; ++row) {
      prepare(view);
      frame->iGrid1->setCurrentCell(row - 1, 0);
      QTest::keyClick(frame->iGrid1, Qt::Key_Return);
      expectAnswer(QString::fromUtf8(sideBarRows()[row - 1].caption), view);
    }
  }
  for (const auto &[table, view] : {std::pair{&sourceBoxInsertionKeys(), int(view::Source)},
                                    std::pair{&sourceBoxCommandKeys(), int(view::Source)},
                                    std::pair{&textPadKeys(), int(view::TextPad)}})
    for (const KeyRule &rule : *table)
      for (const int s : rule.shifts) {
        const int k = qtKeyOf(rule.key);
        ASSERT_NE(k, 0) << rule.command;
        prepare(view);
        QWidget *target = view == view::Source ? active()->rtfText->editor() : active()->TxtPad->editor();
        target->setFocus();
        QTest::keyClick(target, Qt::Key(k), modifiersOf(s));
        expectAnswer(QLatin1String(rule.command), view);
      }
}

TEST_F(PagewrightSweepTest, EveryMenuKeyAnswersFromTheEditors) {
  for (const int view : {view::Source, view::TextPad}) {
    for (const MenuTable &menu : mainMenus())
      for (const MenuRow &row : menu.rows) {
        if (row.kind == RowKind::Separator || !*row.keys || leavesTheProgram(QLatin1String(row.name))) continue;
        const QKeySequence seq(QString::fromLatin1(row.keys));
        prepare(view);
        QWidget *target = view == view::Source ? active()->rtfText->editor() : active()->TxtPad->editor();
        frame->activateWindow();
        QApplication::processEvents();
        target->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::activeWindow(), frame.get());
        QTest::keyClick(target, Qt::Key(seq[0].key()), seq[0].keyboardModifiers());
        expectAnswer(QLatin1String(row.name), view);
      }
  }
}

TEST_F(PagewrightSweepTest, WithNoDocumentOpenTheForwardingCommandsShowNothing) {
  for (const MenuTable &menu : mainMenus())
    for (const MenuRow &row : menu.rows) {
      if (row.kind == RowKind::Separator || leavesTheProgram(QLatin1String(row.name))) continue;
      frame->mdiArea->closeAllSubWindows();
      QApplication::processEvents();
      ASSERT_EQ(openWindows(), 0);
      prompts().clear();
      shown.clear();
      auto *a = frame->findChild<QAction *>(QLatin1String(row.name));
      a->setEnabled(true);
      a->trigger();
      QApplication::processEvents();
      if (row.kind != RowKind::Frame) {
        EXPECT_TRUE(prompts().messages.isEmpty()) << row.name;
        EXPECT_TRUE(shown.isEmpty()) << row.name;
      }
    }
  for (const ToolButtonRow &b : toolBarButtons()) {
    if (leavesTheProgram(QLatin1String(b.name))) continue;
    frame->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    frame->findChild<QToolButton *>(QLatin1String(b.name))->click();
    QApplication::processEvents();
  }
  for (int row = 1; row <= 16; ++row) {
    frame->mdiArea->closeAllSubWindows();
    QApplication::processEvents();
    frame->iGrid1->setCurrentCell(row - 1, 0);
    QTest::keyClick(frame->iGrid1, Qt::Key_Return);
    QApplication::processEvents();
  }
  EXPECT_FALSE(QApplication::activeModalWidget());
}

}  // namespace
}  // namespace vh::pagewright::test
