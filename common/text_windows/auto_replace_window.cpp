#include "common/text_windows/auto_replace_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTextCursor>
#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "common/core/control_helpers.h"
#include "common/core/overwrite_prompt.h"
#include "common/core/window_keys.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/text_control.h"

namespace vh {

namespace {
const QString kReplaceListPattern = QStringLiteral("*.lst;*.txt;*.asc;*.tar");
constexpr int kReplacementKeyRole = Qt::UserRole + 1;  // as the list reader keys its rows
}  // namespace

frmAutoReplace::frmAutoReplace(AutoReplaceState &state, QWidget *parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmAutoReplace"));
  auto *layout = new QVBoxLayout(this);
  auto *menus = new QMenuBar(this);
  layout->setMenuBar(menus);
  LV_Normalise = new QTreeWidget(this);
  LV_Normalise->setObjectName(QStringLiteral("LV_Normalise"));
  LV_Normalise->setSelectionMode(QAbstractItemView::ExtendedSelection);
  layout->addWidget(LV_Normalise, 1);
  auto *boxes = new QHBoxLayout;
  Text1 = new QLineEdit(this);
  Text1->setObjectName(QStringLiteral("Text1"));
  Text2 = new QLineEdit(this);
  Text2->setObjectName(QStringLiteral("Text2"));
  lblReplacing = new QLabel(QStringLiteral("Replacing"), this);
  lblReplacing->setObjectName(QStringLiteral("lblReplacing"));
  lblReplacing->hide();
  boxes->addWidget(lblReplacing);
  boxes->addWidget(Text1);
  boxes->addWidget(Text2);
  layout->addLayout(boxes);
  const auto button = [this](const char *name, const char *text) {
    auto *b = new QPushButton(QString::fromUtf8(text), this);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
  };
  cmdPutInList = button("cmdPutInList", "Add &item");
  cmdEdit = button("cmdEdit", "&Edit");
  cmdDelete = button("cmdDelete", "&Delete");
  cmdLoad = button("cmdLoad", "&Load");
  cmdSave = button("cmdSave", "&Save");
  cmdSelectAll = button("cmdSelectAll", "Select &all");
  cmdOk = button("cmdOk", "&Proceed");
  cmdExit = button("cmdExit", "E&xit");
  Image1 = button("Image1", "\u25B2");
  Image2 = button("Image2", "\u25BC");
  auto *row1 = new QHBoxLayout, *row2 = new QHBoxLayout;
  for (QPushButton *b : {cmdPutInList, cmdEdit, cmdDelete, cmdSelectAll}) row1->addWidget(b);
  row1->addStretch(1);
  row1->addWidget(Image1);
  row1->addWidget(Image2);
  row1->addWidget(new QLabel(QStringLiteral("Ctrl-U; Ctrl-D"), this));
  layout->addLayout(row1);
  chkConfirmAutoReplace = new QCheckBox(QStringLiteral("C&onfirm replace"), this);
  chkConfirmAutoReplace->setObjectName(QStringLiteral("chkConfirmAutoReplace"));
  chkCaseSensitive = new QCheckBox(QStringLiteral("&Case-sensitive"), this);
  chkCaseSensitive->setObjectName(QStringLiteral("chkCaseSensitive"));
  lblNormalCounter = new QLabel(this);
  lblNormalCounter->setObjectName(QStringLiteral("lblNormalCounter"));
  row2->addWidget(chkConfirmAutoReplace);
  row2->addWidget(chkCaseSensitive);
  row2->addWidget(lblNormalCounter, 1);
  for (QPushButton *b : {cmdLoad, cmdSave, cmdOk, cmdExit}) row2->addWidget(b);
  layout->addLayout(row2);

  QMenu *menu = menus->addMenu(QStringLiteral("&List"));
  const auto item = [&](const char *text, auto handler) {
    menu->addAction(QString::fromUtf8(text), this, handler);
  };
  item("Add &item", [this] { PutInList(); });
  item("&Edit", [this] { EditEntry(); });
  item("&Delete", [this] { DeleteEntry(); });
  menu->addAction(state_.openCaption.isEmpty() ? QStringLiteral("&Load") : state_.openCaption, this, [this] { LoadList(); })
      ->setObjectName(QStringLiteral("mnuLoad"));
  item("&Save", [this] { SaveList(); });
  item("Select &all", [this] { SelectAll(); });
  item("&Proceed", [this] { Proceed(); });
  item("E&xit", [this] { ExitWindow(); });

  connect(cmdPutInList, &QPushButton::clicked, this, [this] { PutInList(); });
  connect(cmdEdit, &QPushButton::clicked, this, [this] { EditEntry(); });
  connect(cmdDelete, &QPushButton::clicked, this, [this] { DeleteEntry(); });
  connect(cmdLoad, &QPushButton::clicked, this, [this] { LoadList(); });
  connect(cmdSave, &QPushButton::clicked, this, [this] { SaveList(); });
  connect(cmdSelectAll, &QPushButton::clicked, this, [this] { SelectAll(); });
  connect(cmdOk, &QPushButton::clicked, this, [this] { Proceed(); });
  connect(cmdExit, &QPushButton::clicked, this, [this] { ExitWindow(); });
  const int image1Moves = state_.wordProcessorForm ? 1 : -1;
  if (state_.wordProcessorForm) {
    Image1->setText(QStringLiteral("\u25BC"));
    Image2->setText(QStringLiteral("\u25B2"));
  }
  connect(Image1, &QPushButton::clicked, this, [this, image1Moves] { MoveEntry(image1Moves); });
  connect(Image2, &QPushButton::clicked, this, [this, image1Moves] { MoveEntry(-image1Moves); });
  connect(chkCaseSensitive, &QCheckBox::toggled, this, [this](bool on) { state_.caseSensitive = on; });
  LV_Normalise->installEventFilter(this);
  cmdOk->installEventFilter(this);
  // The menu bar's "&List" and the button "&Load" share their letter: Qt
  // would find both and only move the focus, so the button takes it.
  keepButtonLettersFirst(this);

  ApplyWindowStyle(this);
  chkConfirmAutoReplace->setChecked(state_.confirm);
  chkCaseSensitive->setChecked(state_.caseSensitive);
  ShowListGridLines(*LV_Normalise);
  SetListFullRowSelect(*LV_Normalise);
  // The stored size, never below the smallest the window is laid out for,
  // and kept inside the work area.
  TwipsRect place = state_.place;
  place.width = std::max(place.width, kMinimumWidth);
  place.height = std::max(place.height, kMinimumHeight);
  if (const std::optional<TwipsRect> area = workAreaOf(this, parent)) {
    if (state_.place.width <= 0) {
      place.left = area->left + (area->width - place.width) / 2;
      place.top = area->top + (area->height - place.height) / 2;
    }
    place = FitFormIntoWorkArea(place, *area, false);
  }
  applyPlacement(this, place);
  SetReplacementListColumns(*LV_Normalise);
  readList();
  ApplyUserFontToControls(this, 0);
}

void frmAutoReplace::showModal(AutoReplaceState &state, QWidget *parent) {
  frmAutoReplace window(state, parent);
  runModal(window);
}

bool frmAutoReplace::readList() {
  const bool read =
      !state_.path.isEmpty() && QFileInfo::exists(state_.path) && LoadReplacementList(*LV_Normalise, state_.path, this);
  // A list that could not be read leaves the one shown as it stood: its
  // changes are still unsaved, and the entry being edited is still its own.
  if (read) {
    altered = false;
    editedRow = -1;
  }
  ShowListInCaption();
  return read;
}

void frmAutoReplace::ShowListInCaption() {
  setWindowTitle(state_.path + QStringLiteral(" (") + QString::number(LV_Normalise->topLevelItemCount()) +
                 QStringLiteral(" entries)"));
}

void frmAutoReplace::PutInList() {
  if (Text1->text().isEmpty() && Text2->text().isEmpty()) {
    msgBox(QStringLiteral("You must enter a find and replace string."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QTreeWidgetItem *row = editedRow >= 0 ? LV_Normalise->topLevelItem(editedRow) : nullptr;
  if (!row) {
    row = new QTreeWidgetItem(LV_Normalise);
    row->setData(0, kReplacementKeyRole, replacementEntryKey(LV_Normalise->topLevelItemCount()));
  }
  row->setText(0, Text1->text());
  row->setText(1, Text2->text());
  altered = true;
  editedRow = -1;
  ShowListInCaption();
}

void frmAutoReplace::EditEntry() {
  QTreeWidgetItem *row = LV_Normalise->currentItem();
  if (!row) return;
  editedRow = LV_Normalise->indexOfTopLevelItem(row);
  Text1->setText(row->text(0));
  Text2->setText(row->text(1));
  altered = true;
}

void frmAutoReplace::DeleteEntry() {
  QTreeWidgetItem *row = LV_Normalise->currentItem();
  if (!row) return;
  const QString question = QStringLiteral("Delte this item in list?\r\n\r\n") + row->text(0) + QStringLiteral("\r\n") +
                           row->text(1);
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2, QString(), this) != mb::Yes) return;
  const int at = LV_Normalise->indexOfTopLevelItem(row);
  delete row;
  if (editedRow == at) editedRow = -1;
  else if (editedRow > at) --editedRow;
  altered = true;
  ShowListInCaption();
}

bool frmAutoReplace::ContinueWithOp(const QString &what) {
  if (!altered) return true;
  return msgBox(QStringLiteral("List was changed. Save before ") + what, mb::YesNo | mb::Question, QString(), this) !=
         mb::Yes;
}

QString frmAutoReplace::pattern() const {
  return state_.listPattern.isEmpty() ? kReplaceListPattern : state_.listPattern;
}

void frmAutoReplace::LoadList() {
  if (!ContinueWithOp(QStringLiteral("continuing?"))) return;
  const QString title = QStringLiteral("Select file with strings for \"Auto Replace\"");
  const QString chosen = state_.chooseFile ? state_.chooseFile(title, state_.path, false)
                                           : chooseListFile(this, title, pattern(), state_.path, false);
  if (chosen.isEmpty() || !QFileInfo(chosen).isFile()) return;
  // A list that cannot be read leaves the one shown, under its own name.
  const QString shown = state_.path;
  state_.path = chosen;
  if (!readList()) {
    state_.path = shown;
    ShowListInCaption();
  }
}

void frmAutoReplace::SaveList() {
  const QString title = QStringLiteral("Save list to disk");
  const QString chosen = state_.chooseFile ? state_.chooseFile(title, state_.path, true)
                                           : chooseListFile(this, title, pattern(), state_.path, true);
  // An open text's file is its window's to save.
  if (chosen.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  QString problem;
  const std::optional<QByteArray> bytes = replacementListBytes(replacementEntries(*LV_Normalise), chosen, &problem);
  if (!bytes) {
    msgBox(problem, mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  QString error;
  if (!writeListBytes(chosen, *bytes, &error)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + chosen + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  state_.path = chosen;
  altered = false;
  editedRow = -1;
  ShowListInCaption();
}

void frmAutoReplace::SelectAll() { SelectAllReplacements(*LV_Normalise); }

void frmAutoReplace::MoveEntry(int by) {
  QTreeWidgetItem *row = LV_Normalise->currentItem();
  if (!row) return;
  const int at = LV_Normalise->indexOfTopLevelItem(row), to = at + by;
  if (to < 0 || to >= LV_Normalise->topLevelItemCount()) return;
  LV_Normalise->takeTopLevelItem(at);
  LV_Normalise->insertTopLevelItem(to, row);
  LV_Normalise->clearSelection();
  LV_Normalise->setCurrentItem(row);
  row->setSelected(true);
  altered = true;
}

namespace {

// [at, at + length) of the document becomes `insert`: through the control
// when it tracks changes (so that the change is marked), else by `cursor`
// alone, within the run's one edit.
void replaceRange(TextControl &box, QTextCursor &cursor, int at, int length, const QString &insert, bool tracked) {
  cursor.setPosition(at);
  cursor.setPosition(at + length, QTextCursor::KeepAnchor);
  if (!tracked) return cursor.insertText(insert);
  box.editor()->setTextCursor(cursor);
  box.setSelText(insert);
}

// Stands in for the text's layout during a run: Qt lays a changed span out
// at once and in whole, and over a long text that grows faster than the text;
// a layout given the document afresh lays it out lazily, what is shown first.
class IdleLayout : public QAbstractTextDocumentLayout {
 public:
  using QAbstractTextDocumentLayout::QAbstractTextDocumentLayout;
  void draw(QPainter *, const PaintContext &) override {}
  int hitTest(const QPointF &, Qt::HitTestAccuracy) const override { return -1; }
  int pageCount() const override { return 1; }
  QSizeF documentSize() const override { return {}; }
  QRectF frameBoundingRect(QTextFrame *) const override { return {}; }
  QRectF blockBoundingRect(const QTextBlock &) const override { return {}; }

 protected:
  void documentChanged(int, int, int) override {}
};

}  // namespace

qsizetype ReplaceInDocument(TextControl &box, const QList<ReplacementPair> &pairs, Qt::CaseSensitivity cs,
                            const ReplacementProgress &goOn, bool *stopped) {
  if (stopped) *stopped = false;
  QTextDocument *doc = box.document();
  const bool tracked = box.isTrackChangesEnabled();
  const int from = box.editor()->textCursor().selectionStart();
  // The document's raw text: one character a document position, so that
  // a character outside the Basic Multilingual Plane counts as it does there.
  QString raw = doc->toRawText();
  QTextCursor cursor(doc);
  qsizetype count = 0;
  // Without tracking the whole run is one edit, laid out once at its end
  // (a layout after each step would go over the whole text each time); the
  // text is not painted while its layout waits.
  QWidget *view = box.editor()->viewport();
  const bool painting = view->updatesEnabled();
  if (!tracked) {
    view->setUpdatesEnabled(false);
    doc->setDocumentLayout(new IdleLayout(doc));  // the document deletes the one it had
    cursor.beginEditBlock();
  }
  const auto finish = [&] {
    if (tracked) return count;
    cursor.endEditBlock();
    // No layout: the document makes its own anew, and lays it out lazily.
    doc->setDocumentLayout(nullptr);
    doc->documentLayout();
    view->setUpdatesEnabled(painting);
    return count;
  };
  const auto stop = [&](qsizetype done, qsizetype total) {
    if (!goOn || goOn(done, total, count)) return false;
    if (stopped) *stopped = true;
    return true;
  };
  if (tracked || !runsByPieces(pairs)) {
    // Pair by pair over the whole text; a tracked deletion stays in the
    // text, so each pair reads the text the one before it left.
    for (qsizetype i = 0; i < pairs.size(); ++i) {
      if (stop(i, pairs.size())) return finish();
      const ReplacementPair &pair = pairs[i];
      const QList<qsizetype> finds = replacementFinds(raw, pair.find, from, cs);
      if (finds.isEmpty()) continue;
      for (auto at = finds.crbegin(); at != finds.crend(); ++at)
        replaceRange(box, cursor, int(*at), int(pair.find.size()), pair.insert, tracked);
      count += finds.size();
      raw = tracked ? doc->toRawText() : replacedAt(raw, finds, pair.find.size(), pair.insert);
    }
    return finish();
  }
  // Piece by piece from the end, so that the places before each piece stay
  // true; in each piece every pair in turn, as over the whole text (no find
  // holds a line break).  The progress in steps of about 32,768 characters.
  constexpr qsizetype kStep = 32768;
  const qsizetype steps = (raw.size() - std::min<qsizetype>(from, raw.size()) + kStep - 1) / kStep;
  qsizetype shown = -1;
  const qsizetype end = raw.size();
  if (steps > 0 && stop(0, steps)) return finish();
  runPairsByPieces(
      raw, from, pairs, cs, true,
      [&](qsizetype pieceStart, int pair, const QList<qsizetype> &finds) {
        const ReplacementPair &p = pairs[pair];
        for (auto at = finds.crbegin(); at != finds.crend(); ++at)
          replaceRange(box, cursor, int(pieceStart + *at), int(p.find.size()), p.insert, false);
        count += finds.size();
      },
      [&](qsizetype start, qsizetype, const QString *) {
        const qsizetype done = (end - start) / kStep;
        if (done == shown || done >= steps) return true;
        shown = done;
        return !stop(done, steps);
      });
  return finish();
}

namespace {
// Entries done of the entries selected, and the strings replaced so far.
QString autoReplaceCounterText(qsizetype done, qsizetype total, qsizetype replaced) {
  return QString::number(done) + QStringLiteral(" of ") + QString::number(total) + QStringLiteral("  (") +
         QString::number(replaced) + QStringLiteral(")");
}
}  // namespace

bool frmAutoReplace::replaceRow(QString &raw, const ReplacementPair &pair, int from, qsizetype &count) {
  TextControl &box = *state_.target;
  QTextDocument *doc = box.document();
  const Qt::CaseSensitivity cs = chkCaseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const QList<qsizetype> finds = replacementFinds(raw, pair.find, from, cs);
  if (finds.isEmpty()) return true;
  const int length = int(pair.find.size());
  // How far the finds behind the last replaced one have moved (a tracked
  // change keeps the deleted text too).
  int shift = 0;
  bool goOn = true;
  for (const qsizetype at : finds) {
    QTextCursor find(doc);
    find.setPosition(int(at) + shift);
    find.setPosition(int(at) + shift + length, QTextCursor::KeepAnchor);
    box.editor()->setTextCursor(find);
    box.editor()->ensureCursorVisible();
    QString question = QStringLiteral("Replace this form ?");
    if (state_.wordProcessorForm)
      question += QStringLiteral("\r\n\r\nInput    ") + pair.find + QStringLiteral("\r\n\r\nOutput  ") + pair.insert +
                  QStringLiteral("\r\n\r\n");
    const int answer = msgBox(question, mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) {
      goOn = false;
      break;
    }
    if (answer != mb::Yes) continue;
    const int before = doc->characterCount();
    box.setSelText(pair.insert);
    shift += doc->characterCount() - before;
    ++count;
    // The count goes up with each replacement, not only with each entry.
    lblNormalCounter->setText(autoReplaceCounterText(rowsDone_, rowsTotal_, count));
  }
  raw = doc->toRawText();
  return goOn;
}

void frmAutoReplace::Proceed() {
  if (running) return;
  QList<ReplacementPair> rows;
  for (int i = 0; i < LV_Normalise->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *row = LV_Normalise->topLevelItem(i);
    if (row->isSelected() && !row->text(0).isEmpty()) rows.append({row->text(0), row->text(1)});
  }
  const bool wp = state_.wordProcessorForm;
  if (rows.isEmpty()) {
    msgBox(QStringLiteral("No forms selected yet !"), mb::OkOnly | (wp ? mb::Critical : mb::Exclamation), QString(), this);
    return;
  }
  if (!state_.target) return;
  // The word processor asks at each find instead when confirming.
  if ((!wp || !chkConfirmAutoReplace->isChecked()) &&
      msgBox(QStringLiteral("Auto replace ") + QString::number(rows.size()) + QStringLiteral(" forms in this text ?"),
             mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  state_.confirm = chkConfirmAutoReplace->isChecked();
  if (wp) {
    Text1->hide();
    Text2->hide();
    lblReplacing->show();
  }
  running = true;
  stopRequested = false;
  TextControl &box = *state_.target;
  qsizetype count = 0;
  bool stopped = false;
  const auto showCounter = [this](qsizetype done, qsizetype total, qsizetype replaced) {
    rowsDone_ = done;
    rowsTotal_ = total;
    lblNormalCounter->setText(autoReplaceCounterText(done, total, replaced));
  };
  if (!chkConfirmAutoReplace->isChecked()) {
    const Qt::CaseSensitivity cs = chkCaseSensitive->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    count = ReplaceInDocument(
        box, rows, cs,
        [&](qsizetype done, qsizetype total, qsizetype replaced) {
          showCounter(done + 1, total, replaced);
          QCoreApplication::processEvents();
          return !stopRequested;
        },
        &stopped);
    if (!stopped) showCounter(rows.size(), rows.size(), count);
  } else {
    const int from = box.editor()->textCursor().selectionStart();
    QString raw = box.document()->toRawText();
    // Each question keeps the focus: the form it asks about must be seen
    // selected in the text all the same.
    const bool selectionWasShown = box.selectionShownWhileInactive();
    box.setSelectionShownWhileInactive(true);
    for (int i = 0; i < rows.size(); ++i) {
      showCounter(i + 1, rows.size(), count);
      QCoreApplication::processEvents();
      if (stopRequested || !replaceRow(raw, rows[i], from, count)) {
        stopped = true;
        break;
      }
    }
    box.setSelectionShownWhileInactive(selectionWasShown);
  }
  running = false;
  state_.replaced += count;
  // In the word processor a Cancel ends the run as a stop does.
  const bool terminated = stopRequested || (wp && stopped);
  if (terminated) {
    msgBox(QStringLiteral("User terminated process !"), mb::OkOnly | (wp ? mb::Critical : mb::Information), QString(),
           this);
  } else if (!stopped || count > 0) {
    msgBox(count == 0 ? QStringLiteral("No matches found in text.")
                      : formatCount(double(count), QStringLiteral("###,###,###")) + QStringLiteral(" strings replaced.") +
                            (wp ? QStringLiteral("\r\n") : QString()),
           mb::OkOnly | mb::Information, QString(), this);
  }
  stopRequested = false;
  if (wp) {
    lblReplacing->hide();
    Text1->show();
    Text2->show();
    if (terminated) reject();
  }
}

void frmAutoReplace::ExitWindow() {
  if (running) {
    stopRequested = true;
    return;
  }
  state_.confirm = chkConfirmAutoReplace->isChecked();
  // The caret goes to the start only when the window does close (a changed
  // list may keep it open for saving).
  exiting_ = true;
  reject();
  exiting_ = false;
}

void frmAutoReplace::reject() {
  if (running) {
    stopRequested = true;
    return;
  }
  QDialog::reject();
}

void frmAutoReplace::done(int result) {
  if (running) {
    stopRequested = true;
    return;
  }
  if (!ContinueWithOp(QStringLiteral("exiting?"))) return;
  if (exiting_ && state_.target) state_.target->setSelStart(0);
  state_.place = placementOf(this);
  state_.caseSensitive = chkCaseSensitive->isChecked();
  QDialog::done(result);
}

void frmAutoReplace::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  fitColumns();
}

void frmAutoReplace::fitColumns() {
  // Each column 7/16 of the list, never narrower than its header.
  // The list's own width: while it is being resized its viewport still
  // has the old one.
  const int w = LV_Normalise->contentsRect().width();
  for (int c = 0; c < 2; ++c) LV_Normalise->setColumnWidth(c, std::max(w * 7 / 16, LV_Normalise->header()->sectionSizeHint(c)));
}

bool frmAutoReplace::eventFilter(QObject *watched, QEvent *event) {
  if (watched == LV_Normalise && event->type() == QEvent::Resize) {
    const bool handled = QDialog::eventFilter(watched, event);
    fitColumns();
    return handled;
  }
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  const auto *key = static_cast<QKeyEvent *>(event);
  const Qt::KeyboardModifiers mods = key->modifiers() & ~Qt::KeypadModifier;
  if (watched == cmdOk && key->key() == Qt::Key_Escape && running) {
    stopRequested = true;
    return true;
  }
  if (watched != LV_Normalise) return QDialog::eventFilter(watched, event);
  const bool ctrl = mods == Qt::ControlModifier;
  switch (key->key()) {
    case Qt::Key_E:
      if (ctrl) return EditEntry(), true;
      break;
    case Qt::Key_F2:
      if (mods == Qt::NoModifier) return EditEntry(), true;
      break;
    case Qt::Key_O:
      if (ctrl) return LoadList(), true;
      break;
    case Qt::Key_S:
      if (ctrl) return SaveList(), true;
      break;
    case Qt::Key_A:
      if (ctrl) return SelectAll(), true;
      break;
    case Qt::Key_U:
      if (ctrl) return MoveEntry(-1), true;
      break;
    case Qt::Key_D:
      if (ctrl) return MoveEntry(1), true;
      break;
    case Qt::Key_F12:
      if (mods == Qt::NoModifier) return Proceed(), true;
      break;
    case Qt::Key_Escape:
      if (running) stopRequested = true;
      else reject();
      return true;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
