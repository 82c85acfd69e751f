// The reference check's pane commands (the Text menu, the pane's keys and
// its right-button menu), the lists' keys, menu, sorting and matching rows,
// and the Miscellaneous menu's windows.

#include <QApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTreeWidget>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/format_dialogs/align_indent_dialog.h"
#include "common/format_dialogs/quick_font_window.h"
#include "common/format_dialogs/symbol_transcription_window.h"
#include "common/platform/system/message_box.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_dialogs.h"
#include "common/text_windows/text_windows_host.h"
#include "word_processor/core/anchor_renumber.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/core/scribe_settings.h"
#include "word_processor/editing_aids/coloured_text_finder.h"
#include "word_processor/structure/reference_check_window.h"

namespace vh::scribe {

namespace {
constexpr int kRcCallerCode = 47, kRcUnicodeCallerCode = 25;
}

void frmCollectRefs::ToggleControlChars() { rtfText->setControlChars(!rtfText->controlChars()); }

void frmCollectRefs::ToggleViewMode() { rtfText->setViewMode(rtfText->viewMode() == 0 ? 2 : 0); }

void frmCollectRefs::SymbolTable() {
  Host &h = Host::current();
  h.setValue(QStringLiteral("SymbolTarget"), 0);
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant::fromValue<QObject *>(rtfText));
  showSharedCharacterTable(this);
  h.setValue(QStringLiteral("SymbolInsertTarget"), QVariant());
  rtfText->setFocus();
}

void frmCollectRefs::UnicodeTable() {
  Host::current().setValue(QStringLiteral("CallerCode"), kRcUnicodeCallerCode);
  frmSymbolTables::showModal(rtfText, 0, this);
  Host::current().setValue(QStringLiteral("CallerCode"), kRcCallerCode);
  rtfText->setFocus();
}

void frmCollectRefs::PlainFormatting() {
  TextControl &p = *rtfText;
  p.setFontBold(0);
  p.setFontStrikethru(0);
  p.setFontUnderline(0);
  p.setFontItalic(0);
  p.setBaseLine(0);
  p.setSmallCaps(0);
  p.setTextBkColor(0xFFFFFF);
  p.setForeColor(0);
}

void frmCollectRefs::Fonts() {
  TextControl &p = *rtfText;
  std::array<int, 7> flags{p.fontBold() == 1, p.fontItalic() == 1, p.fontUnderline() == 1, p.fontStrikethru() == 1,
                           p.baseLine() > 0, p.baseLine() < 0, 0};
  const QString size = p.fontSize() > 0 ? QString::number(qRound(p.fontSize())) : QString();
  const int offset = int(G().settings.number(line::SuperscriptOffset));
  Host::current().setValue(QStringLiteral("SubSuperOffset"), offset);
  const QuickFontChoice choice = frmQuickNameSize::ask(p.fontName(), size, flags, this);
  rtfText->setFocus();
  if (!choice.accepted) return;
  if (!choice.fontName.isEmpty() && choice.size > 0) {
    p.setFontName(choice.fontName);
    p.setFontSize(choice.size);
  }
  if (choice.styleCode == 1) {
    PlainFormatting();
  } else if (!choice.noStyleChange) {
    p.setFontBold(flags[0]);
    p.setFontItalic(flags[1]);
    p.setFontUnderline(flags[2]);
    p.setFontStrikethru(flags[3]);
    if (flags[4]) DoSuperScript();
    else if (flags[5]) DoSubScript();
    if (choice.styleCode == 2) p.setSelText(p.selText().toUpper());
    if (choice.styleCode == 3) p.setSelText(p.selText().toLower());
    if (choice.styleCode == 4) {
      const QString text = p.text();
      const int s = p.selStart();
      p.setSelText(TitleCaseText(p.selText(), s > 0 ? text.mid(s - 1, 1) : QString()));
    }
    if (choice.styleCode == 5) {
      p.setSmallCaps(1);
      p.setSelText(p.selText().toLower());
    }
  }
  ClearFontStyleFlags();
}

void frmCollectRefs::DoSuperScript() { rtfText->setBaseLine(int(G().settings.number(line::SuperscriptOffset))); }
void frmCollectRefs::DoSubScript() { rtfText->setBaseLine(-int(G().settings.number(line::SuperscriptOffset))); }

void frmCollectRefs::SetColours() {
  ChooseTextColours([this](long c) { rtfText->setForeColor(c); }, [this](long c) { rtfText->setTextBkColor(c); });
  rtfText->setFocus();
}

void frmCollectRefs::WordList() {
  Host &h = Host::current();
  if (rtfText->selLength() <= 0) {
    h.setValue(QStringLiteral("WordListPick"), QString());
    h.showWordList();
    rtfText->setFocus();
    const QString pick = h.value(QStringLiteral("WordListPick")).toString();
    if (pick.isEmpty()) return;
    rtfText->setSelLength(0);
    rtfText->setFontBold(0);
    rtfText->setFontItalic(0);
    rtfText->setFontUnderline(0);
    rtfText->setSelText(pick);
    return;
  }
  const QString selected = rtfText->selText();
  QStringList lines = selected.left(1024).split(QLatin1Char('\n'));
  for (qsizetype i = 1024; i < selected.size(); ++i) lines << QString();
  QString held = h.value(QStringLiteral("HeldWordListText")).toString(), shown;
  for (QString &l : lines) {
    l = l.trimmed();
    if (!l.isEmpty()) held += l + QLatin1Char('\r');
    shown += (shown.isEmpty() ? QString() : QStringLiteral("\r")) + l;
  }
  h.setValue(QStringLiteral("HeldWordListText"), held);
  msgBox(QStringLiteral("This string put in word list :\r\n\r\n\"") + shown + QLatin1Char('"'), mb::Information);
  rtfText->setFocus();
}

void frmCollectRefs::AlignText(int flag) {
  Host &h = Host::current();
  Host::current().setValue(QStringLiteral("CallerCode"), kRcCallerCode);
  h.setValue(QStringLiteral("IndentMode"), flag);
  frmIndent::showModal(*rtfText, this);
  rtfText->setFocus();
}

void frmCollectRefs::ViewAndPaste() {
  Host &h = Host::current();
  Host::current().setValue(QStringLiteral("CallerCode"), kRcCallerCode);
  h.DialogResult = kRcCallerCode;
  h.showClipboardViewer();
  h.DialogResult = 0;
  rtfText->setFocus();
}

void frmCollectRefs::ToggleListSize() {
  WideTextRefList = WideTextRefList ? 0 : 1;
  for (int k = 2; k <= 4; ++k) columns_[k - 1]->setVisible(WideTextRefList == 0);
  LayoutLists();
  lvRefsInText->setFocus();
}

void frmCollectRefs::CentreWindowOnScreen() {
  QWidget *main = Host::current().mainWindow();
  if (!main) return;
  if (isMaximized()) showNormal();
  const QRect m = main->frameGeometry();
  resize(std::max(m.width() * 95 / 100, minimumWidth()), std::max(m.height() * 95 / 100, minimumHeight()));
  move(m.left() + (m.width() - width()) / 2, m.top() + (m.height() - height()) / 2);
}

void frmCollectRefs::ShowMatchingRows(int k) {
  QTreeWidgetItem *row = list(k)->currentItem();
  if (!row) return;
  rtfText->setSelStart(row->text(1).toInt());
  rtfText->setSelLength(row->text(2).toInt());
  CentreTextInWindow();
  QString prefix = row->text(0);
  if (const qsizetype blank = prefix.indexOf(QLatin1Char(' ')); blank >= 0) prefix = prefix.left(blank);
  static const QList<int> searched[] = {{2}, {1}, {1, 2, 4}, {1, 2, 3}};
  for (int other : searched[k - 1]) {
    QTreeWidget *lv = list(other);
    lv->clearSelection();
    for (int i = 0; i < lv->topLevelItemCount(); ++i) {
      QTreeWidgetItem *r = lv->topLevelItem(i);
      if (!r->text(0).startsWith(prefix)) continue;
      r->setSelected(true);
      lv->scrollToItem(r);
    }
  }
}

void frmCollectRefs::RowChosen(int k) {
  ShowMatchingRows(k);
  if (QTreeWidgetItem *row = list(k)->currentItem(); row && document_)
    ScrollToCharPosition(document_, row->text(1).toInt(), 0);
}

void frmCollectRefs::CentreTextInWindow() {
  QTextEdit *e = rtfText->editor();
  QCoreApplication::processEvents();
  QScrollBar *bar = e->verticalScrollBar();
  const int lineTop = e->cursorRect().top() + bar->value();
  bar->setValue(std::max(0, lineTop - e->viewport()->height() / 4));
}

void frmCollectRefs::SortList(int k) {
  QTreeWidget *lv = list(k);
  // Descending first, then each click the other way.
  SortOrders[k - 1] = SortOrders[k - 1] == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
  lv->sortItems(0, SortOrders[k - 1]);
}

void frmCollectRefs::TickAll(int k, bool on) {
  QTreeWidget *lv = list(k);
  lv->setUpdatesEnabled(false);
  for (int i = 0; i < lv->topLevelItemCount(); ++i) lv->topLevelItem(i)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  lv->setUpdatesEnabled(true);
}

bool frmCollectRefs::listKey(int k, QKeyEvent *e, bool run) {
  const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = e->key();
  std::function<void()> act;
  if (key == Qt::Key_A && mods == Qt::ControlModifier) act = [=, this] { TickAll(k, true); };
  else if (key == Qt::Key_A && mods == (Qt::ControlModifier | Qt::ShiftModifier)) act = [=, this] { TickAll(k, false); };
  else if (key == Qt::Key_Return || key == Qt::Key_Enter) act = [=, this] { RowChosen(k); };
  else if (key == Qt::Key_Delete) act = [=, this] { DeleteTicked(k); };
  else if (key == Qt::Key_F2 && mods == Qt::NoModifier) act = [=, this] { EditRow(k); };
  else if ((key == Qt::Key_F3 && mods == Qt::NoModifier) || (key == Qt::Key_Insert && mods == Qt::ControlModifier))
    act = [=, this] { DuplicateRow(k); };
  else if ((key == Qt::Key_F4 || key == Qt::Key_Insert) && mods == Qt::NoModifier) act = [=, this] { NewRow(k); };
  if (!act) return false;
  if (run && !Scanning) {
    act();
    if (list(k)) list(k)->setFocus();
  }
  return true;
}

bool frmCollectRefs::paneKey(QKeyEvent *e, bool run) {
  const Qt::KeyboardModifiers mods = e->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
  const int key = e->key();
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier, ctrlShift = Qt::ControlModifier | Qt::ShiftModifier,
                              ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
  TextControl &p = *rtfText;
  auto toggle = [&p](int (TextControl::*get)() const, void (TextControl::*set)(int)) { (p.*set)((p.*get)() == 1 ? 0 : 1); };
  std::function<void()> act;
  if (mods == ctrl && key == Qt::Key_A) act = [&p] { p.selectAll(); };
  else if (mods == ctrl && key == Qt::Key_C) act = [&p] { p.editor()->copy(); };
  else if (mods == ctrl && key == Qt::Key_X) act = [&p] { p.editor()->cut(); };
  else if (mods == ctrl && key == Qt::Key_V) act = [&p] { p.editor()->paste(); };
  else if (key == Qt::Key_Delete) act = [&p] { p.setSelText(QString()); };
  else if (mods == ctrl && (key == Qt::Key_1 || key == Qt::Key_Exclam)) act = [this] { Fonts(); };
  else if (mods == ctrlShift && (key == Qt::Key_1 || key == Qt::Key_Exclam)) act = [this] { SetColours(); };
  else if (mods == Qt::AltModifier && key == Qt::Key_F3) act = [this] { ToggleViewMode(); };
  else if (mods == ctrlShift && key == Qt::Key_B) act = [=] { toggle(&TextControl::fontBold, &TextControl::setFontBold); };
  else if (mods == ctrlShift && key == Qt::Key_I) act = [=] { toggle(&TextControl::fontItalic, &TextControl::setFontItalic); };
  else if (mods == ctrlShift && key == Qt::Key_U)
    act = [=] { toggle(&TextControl::fontUnderline, &TextControl::setFontUnderline); };
  else if (mods == ctrlShift && key == Qt::Key_Home) act = [this] { PlainFormatting(); };
  else if (mods == ctrl && key == Qt::Key_4) act = [this, &p] { ParagraphDialog::run(p, this); };
  else if (mods == ctrlAlt && key == Qt::Key_V) act = [this] { ViewAndPaste(); };
  else if (mods == ctrl && key == Qt::Key_2) act = [this] { AlignText(0); };
  else if (mods == ctrlShift && (key == Qt::Key_2 || key == Qt::Key_At)) act = [this] { AlignText(1); };
  else if (mods == ctrl && key == Qt::Key_K) act = [this] { WordList(); };
  if (!act) return false;
  if (run && !Scanning) act();
  return true;
}

void frmCollectRefs::ShowListMenu(int k, const QPoint &global) {
  PopupList = k;
  mnuListPopup->exec(global);
}

void frmCollectRefs::BuildListMenu() {
  mnuListPopup = new QMenu(this);
  mnuListPopup->setObjectName(QStringLiteral("mnuListPopup"));
  const std::pair<const char *, std::function<void()>> entries[] = {
      {"Edit grid row    ( F2 )", [this] { EditRow(PopupList); }},
      {"Duplicate row    ( F3 )", [this] { DuplicateRow(PopupList); }},
      {"New grid row    ( F4 )", [this] { NewRow(PopupList); }},
      {"Delete row(s)    ( F8 )", [this] { DeleteTicked(PopupList); }},
      {"String search    ( F9 )", [this] { SearchIn(PopupList); }},
      {"Grid item in text    ( F7 )", [this] { FindGridItemInText(); }}};
  for (const auto &[text, run] : entries)
    connect(mnuListPopup->addAction(QString::fromLatin1(text)), &QAction::triggered, this, [this, run = run] {
      if (!Scanning && PopupList >= 1) run();
    });
}

}  // namespace vh::scribe
