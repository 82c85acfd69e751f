#include "word_processor/structure/clean_text_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/window_keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/units.h"
#include "common/platform/widgets/text_control.h"
#include "common/platform/widgets/text_control_positions.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"

namespace vh::scribe {

CleanTextRequest &cleanTextRequest() {
  static CleanTextRequest request;
  return request;
}

QList<std::pair<int, int>> findCommentLines(const QString &text, int from, const QString &marker) {
  QList<std::pair<int, int>> lines;
  if (marker.isEmpty()) return lines;
  qsizetype at = std::clamp<qsizetype>(from, 0, text.size());
  for (;;) {
    const qsizetype m = text.indexOf(marker, at);
    // A marker with nothing after it, at the text's very end, marks no
    // comment.
    if (m < 0 || m + marker.size() >= text.size()) break;
    // A comment in the last line runs to the text's end.
    qsizetype end = text.indexOf(QLatin1Char('\n'), m + marker.size());
    const qsizetype next = end < 0 ? text.size() : end + 1;
    if (end < 0) end = text.size();
    qsizetype stop = end;
    if (stop > m && text[stop - 1] == QLatin1Char('\r')) --stop;
    lines.append({int(m), int(stop - m)});
    at = next;
  }
  return lines;
}

QString commentsClipboardText(const QStringList &entries, const QList<bool> &ticked) {
  QString out;
  for (qsizetype i = 0; i < entries.size(); ++i)
    if (i < ticked.size() && ticked[i]) out += entries[i] + QStringLiteral("\r\n");
  return out;
}

frmCleanText::frmCleanText(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmCleanText"));
  setWindowTitle(QStringLiteral("Remove markers / Collect comments"));
  auto *layout = new QVBoxLayout(this);
  menu = objectNamed(new QMenuBar(this), "menu");
  layout->setMenuBar(menu);
  mnuExit = menu->addAction(QStringLiteral("E&xit"));
  mnuExit->setObjectName(QStringLiteral("mnuExit"));
  connect(mnuExit, &QAction::triggered, this, [this] {
    SetDialogStatus(0);
    reject();
  });
  QMenu *spaces = menu->addMenu(QStringLiteral("&Spaces/Lines"));
  mnuDeleteEmptyLines = addMenuCommand(spaces, "mnuDeleteEmptyLines", QStringLiteral("Delete empty &lines"),
                                       QStringLiteral("Ctrl+L"), [this] { mnuDeleteEmptyLines_Click(); });
  mnuExcessSpaces = addMenuCommand(spaces, "mnuExcessSpaces", QStringLiteral("Delete &excess spaces"),
                                   QStringLiteral("Ctrl+E"), [this] { DeleteExcessSpaces(); });
  mnuCapitals = addMenuCommand(spaces, "mnuCapitals", QStringLiteral("&Cap sentence beginnings"), QString(),
                               [this] { CapSentenceBeginnings(); });
  mnuLineEnds = addMenuCommand(spaces, "mnuLineEnds", QStringLiteral("&Deal with line ends"), QStringLiteral("F5"),
                               [this] { DealWithLineEnds(); });
  QMenu *comment = menu->addMenu(QStringLiteral("&Comment"));
  mnuCollect = addMenuCommand(comment, "mnuCollect", QStringLiteral("&Collect"), QStringLiteral("F12"), [this] { CollectComments(); });
  mnuSelectAll = addMenuCommand(comment, "mnuSelectAll", QStringLiteral("Select &all"), QStringLiteral("Ctrl+A"),
                                [this] { SelectAllComments(); });
  mnuDeselectAll = addMenuCommand(comment, "mnuDeselectAll", QStringLiteral("&Deselect all"), QStringLiteral("Ctrl+D"),
                                  [this] { DeselectAllComments(); });
  mnuCopyComments = addMenuCommand(comment, "mnuCopyComments", QStringLiteral("Copy to clip&board"), QStringLiteral("Ctrl+B"),
                                   [this] { CopyCommentsToClipboard(); });
  mnuProceed = menu->addAction(QStringLiteral("&Proceed with operation"));
  mnuProceed->setObjectName(QStringLiteral("mnuProceed"));
  connect(mnuProceed, &QAction::triggered, this, [this] { cmdProceed_Click(); });

  auto *columns = new QHBoxLayout;
  auto *left = new QVBoxLayout;
  const ScribeSettings &s = G().settings;
  CleanTextRequest &r = cleanTextRequest();
  auto *markers = new QFormLayout;
  txtCommentMarker = objectNamed(new QLineEdit(s.text(line::CommentMarker), this), "txtCommentMarker");
  txtTOC_Marker = objectNamed(new QLineEdit(firstCharacter(s.text(line::TocMarker)), this), "txtTOC_Marker");
  txtTOC_Marker_2 = objectNamed(new QLineEdit(s.text(line::SecondOutlineMarker), this), "txtTOC_Marker_2");
  markers->addRow(QStringLiteral("Comment marker"), txtCommentMarker);
  markers->addRow(QStringLiteral("Table of Contents marker"), txtTOC_Marker);
  markers->addRow(QStringLiteral("Table of Contents marker 2"), txtTOC_Marker_2);
  left->addLayout(markers);
  // A marker typed is kept at once, so Exit keeps it too.
  connect(txtCommentMarker, &QLineEdit::textChanged, this, [](const QString &t) {
    G().settings.set(line::CommentMarker, t);
    cleanTextRequest().commentMarker = t;
  });
  connect(txtTOC_Marker, &QLineEdit::textChanged, this, [](const QString &t) {
    if (!t.isEmpty()) G().settings.set(line::TocMarker, firstCharacter(t));
    cleanTextRequest().tocMarker = firstCharacter(t);
  });
  connect(txtTOC_Marker_2, &QLineEdit::textChanged, this, [](const QString &t) {
    G().settings.set(line::SecondOutlineMarker, t);
    cleanTextRequest().tocMarker2 = t;
  });

  auto *spacesBox = new QGroupBox(QStringLiteral("Spaces and line ends (whole text)"), this);
  auto *spacesLayout = new QVBoxLayout(spacesBox);
  chkNonBreaking = objectNamed(new QCheckBox(QStringLiteral("Replace &non-breaking spaces by normal spaces"), spacesBox), "chkNonbreakingSpaces");
  chkVT2NL = objectNamed(new QRadioButton(QStringLiteral("&Vertical tabs => New line chars"), spacesBox), "optRemoveVerticalTabs");
  chkVT2Space = objectNamed(new QRadioButton(QStringLiteral("Vert&ical tabs => Spaces"), spacesBox), "optVerticalTabsToSpaces");
  chkNL2Space = objectNamed(new QRadioButton(QStringLiteral("Ne&w lines => Spaces"), spacesBox), "optNewlinesToSpace");
  spacesLayout->addWidget(chkNonBreaking);
  for (QRadioButton *b : {chkVT2NL, chkVT2Space, chkNL2Space}) spacesLayout->addWidget(b);
  left->addWidget(spacesBox);

  auto *removals = new QGroupBox(QStringLiteral("Remove (from the cursor or in the selection)"), this);
  auto *removalsLayout = new QVBoxLayout(removals);
  chkCommentedLines = objectNamed(new QCheckBox(QStringLiteral("Remove commented &lines"), removals), "chkCommentMarker");
  chkKeywordMarkers = objectNamed(new QCheckBox(QStringLiteral("Remove &keyword markers"), removals), "chkKeywordMarker");
  chkToCMarkers = objectNamed(new QCheckBox(QStringLiteral(" &Table of Contents markers"), removals), "chkTOC_Marker");
  chkSecondMarkers = objectNamed(new QCheckBox(QStringLiteral("Remove s&econd markers"), removals), "chkTOC_Marker_2");
  for (QCheckBox *c : {chkCommentedLines, chkKeywordMarkers, chkToCMarkers, chkSecondMarkers}) removalsLayout->addWidget(c);
  auto *range = new QHBoxLayout;
  range->addWidget(new QLabel(QStringLiteral("Range for"), removals));
  lstRange = objectNamed(new QComboBox(removals), "lstToCMarkers");
  lstRange->addItems({QStringLiteral(" All markers"), QStringLiteral(" 2 downwards"), QStringLiteral(" 3 downwards"),
                      QStringLiteral(" 4 downwards"), QStringLiteral(" 5 downwards")});
  lstRange->setCurrentIndex(std::clamp(r.rangeEntry, 0, 4));
  range->addWidget(lstRange);
  range->addWidget(new QLabel(QStringLiteral("ToC markers"), removals));
  range->addStretch();
  removalsLayout->addLayout(range);
  chkConfirm = objectNamed(new QCheckBox(QStringLiteral("Confirm all &removals"), removals), "chkConfirmAll");
  removalsLayout->addWidget(chkConfirm);
  left->addWidget(removals);
  columns->addLayout(left);

  auto *commentsBox = new QGroupBox(QStringLiteral("Comments"), this);
  auto *commentsLayout = new QVBoxLayout(commentsBox);
  lstComments = objectNamed(new QListWidget(commentsBox), "lstComments");
  lstComments->setMinimumWidth(twipsToPixels(3600));
  commentsLayout->addWidget(lstComments);
  columns->addWidget(commentsBox, 1);
  layout->addLayout(columns, 1);

  auto *buttons = new QHBoxLayout;
  buttons->addStretch();
  cmdProceed = objectNamed(new QPushButton(QStringLiteral("Proceed"), this), "cmdProceed");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
  cmdProceed->setDefault(true);
  buttons->addWidget(cmdProceed);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  connect(cmdProceed, &QPushButton::clicked, this, &frmCleanText::cmdProceed_Click);
  connect(cmdCancel, &QPushButton::clicked, this, [this] {
    SetDialogStatus(0);
    reject();
  });
  setMinimumSize(twipsToPixels(10000), twipsToPixels(5130));
  // The marker boxes hold one character each: their own Ctrl+A and the
  // like would only select or delete it, so the menu's keys come first.
  keepMenuKeysFirst(this);
  ApplyWindowStyle(this);
}

TextControl *frmCleanText::activeText() const {
  DocumentWindowBase *w = ActiveDocument();
  return w ? w->TXTextControl1 : nullptr;
}

void frmCleanText::cmdProceed_Click() {
  CleanTextRequest &r = cleanTextRequest();
  ScribeSettings &s = G().settings;
  r.commentMarker = txtCommentMarker->text();
  r.tocMarker = firstCharacter(txtTOC_Marker->text());
  r.tocMarker2 = txtTOC_Marker_2->text();
  s.set(line::CommentMarker, r.commentMarker);
  if (!r.tocMarker.isEmpty()) s.set(line::TocMarker, r.tocMarker);
  s.set(line::SecondOutlineMarker, r.tocMarker2);
  r.nonBreakingSpaces = chkNonBreaking->isChecked();
  r.lineEnds = chkVT2NL->isChecked() ? 1 : chkVT2Space->isChecked() ? 2 : chkNL2Space->isChecked() ? 3 : 0;
  r.commentedLines = chkCommentedLines->isChecked();
  r.keywordMarkers = chkKeywordMarkers->isChecked();
  r.tocMarkers = chkToCMarkers->isChecked();
  r.secondMarkers = chkSecondMarkers->isChecked();
  r.rangeEntry = lstRange->currentIndex();
  r.confirm = chkConfirm->isChecked();
  r.emptyLines = false;
  SetDialogStatus(1);
  accept();
}

void frmCleanText::mnuDeleteEmptyLines_Click() {
  TextControl *t = activeText();
  if (!t || t->selLength() == 0) {
    msgBox(QStringLiteral("No text selected."), mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  const CleanTextRequest kept = cleanTextRequest();
  CleanTextRequest &r = cleanTextRequest();
  r = CleanTextRequest{};
  // The markers and the range are shown again at the next opening.
  r.commentMarker = kept.commentMarker, r.tocMarker = kept.tocMarker, r.tocMarker2 = kept.tocMarker2;
  r.rangeEntry = kept.rangeEntry;
  r.emptyLines = true;
  SetDialogStatus(1);
  accept();
}

void frmCleanText::CollectComments() {
  FocusActiveText();
  TextControl *t = activeText();
  if (!t) return;
  const QString marker = txtCommentMarker->text();
  if (marker.isEmpty()) {
    msgBox(QStringLiteral("Type the comment marker first."), mb::OkOnly | mb::Exclamation, QString(), this);
    return;
  }
  const int caret = t->selStart(), selected = t->selLength();
  const QString text = t->text();
  // The caret is a place of the text, where a character beyond the BMP is
  // one; the search runs in its string, where it is two.
  for (const auto &[start, length] : findCommentLines(text, int(StringPositions(text).index(caret)), marker)) {
    auto *item = new QListWidgetItem(text.mid(start, length), lstComments);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
  t->setSelStart(caret);
  t->setSelLength(selected);
}

void frmCleanText::tickAll(bool on) {
  lstComments->setUpdatesEnabled(false);
  for (int i = 0; i < lstComments->count(); ++i) lstComments->item(i)->setCheckState(on ? Qt::Checked : Qt::Unchecked);
  lstComments->setUpdatesEnabled(true);
  if (lstComments->count() > 0) lstComments->setCurrentRow(0);
}

void frmCleanText::SelectAllComments() { tickAll(true); }
void frmCleanText::DeselectAllComments() { tickAll(false); }

void frmCleanText::CopyCommentsToClipboard() {
  QStringList entries;
  QList<bool> ticked;
  for (int i = 0; i < lstComments->count(); ++i) {
    entries << lstComments->item(i)->text();
    ticked << (lstComments->item(i)->checkState() == Qt::Checked);
  }
  // Nothing ticked leaves the clipboard as it was.
  if (!ticked.contains(true)) {
    msgBox(lstComments->count() == 0 ? QStringLiteral("No comments collected yet (Comment > Collect, F12).")
                                     : QStringLiteral("No comment is ticked."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  QGuiApplication::clipboard()->setText(commentsClipboardText(entries, ticked));
  ShowClipboardContents();
}

void frmCleanText::DeleteExcessSpaces() {
  FocusActiveText();
  TextControl *t = activeText();
  if (!t) return;
  const int kept = t->selStart();
  const bool controlChars = t->controlChars();
  // The pair asked about stays marked while the question has the focus.
  const bool shown = t->selectionShownWhileInactive();
  t->setSelectionShownWhileInactive(true);
  hide();
  t->setControlChars(true);
  // Places of the text, where a character beyond the BMP is one; the
  // search runs in its string, where it is two.
  int at = kept;
  for (;;) {
    const QString text = t->text();
    const StringPositions places(text);
    const qsizetype found = text.indexOf(QStringLiteral("  "), places.index(at));
    if (found < 0 || found + 1 >= text.size() - 1) break;
    const int pair = places.position(found);
    t->setSelStart(pair);
    t->setSelLength(2);
    const int answer = msgBox(QStringLiteral("Replace these two spaces by one space?"), mb::YesNoCancel | mb::Question);
    if (answer == mb::Cancel) break;
    if (answer == mb::Yes) {
      t->setSelText(QStringLiteral(" "));
      MarkActiveTextAltered();
      at = pair + 1;
    } else {
      at = pair + 2;
    }
  }
  t->setSelStart(std::min(kept, t->textLength()));
  t->setSelLength(0);
  t->setControlChars(controlChars);
  t->setSelectionShownWhileInactive(shown);
  SetDialogStatus(0);
  reject();
}

void frmCleanText::CapSentenceBeginnings() {
  FocusActiveText();
  TextControl *t = activeText();
  if (!t) return;
  const int kept = t->selStart();
  // The letter asked about stays marked while the question has the focus.
  const bool shown = t->selectionShownWhileInactive();
  t->setSelectionShownWhileInactive(true);
  hide();
  // Pass 1: a point and a blank; pass 2: a point at a line's end and a tab
  // opening the next.
  for (int pass = 0; pass < 2; ++pass) {
    // Places of the text, where a character beyond the BMP is one; the
    // search runs in its string, where it is two.
    int at = kept;
    for (;;) {
      const QString text = t->text();
      const StringPositions places(text);
      const qsizetype from = places.index(at);
      qsizetype point = -1, letter = -1;
      if (pass == 0) {
        point = text.indexOf(QStringLiteral(". "), from);
        letter = point < 0 ? -1 : point + 2;
      } else {
        for (qsizetype p = text.indexOf(QLatin1Char('.'), from); p >= 0; p = text.indexOf(QLatin1Char('.'), p + 1)) {
          if (text.mid(p + 1, 2) == QLatin1String("\n\t")) letter = p + 3;
          else if (text.mid(p + 1, 3) == QLatin1String("\r\n\t")) letter = p + 4;
          if (letter >= 0) {
            point = p;
            break;
          }
        }
      }
      if (point < 0 || letter >= text.size()) break;
      at = places.position(point) + 2;
      const char16_t c = text[letter].unicode();
      if (c < u'a' || c > u'z') continue;
      t->setSelStart(places.position(letter));
      t->setSelLength(1);
      const int answer = msgBox(QStringLiteral("Convert this letter to uppercase?"), mb::YesNoCancel | mb::Question);
      if (answer == mb::Cancel) break;
      if (answer == mb::Yes) {
        t->setSelText(QString(QChar(c - 32)));
        MarkActiveTextAltered();
      }
    }
  }
  t->setSelStart(std::min(kept, t->textLength()));
  t->setSelLength(0);
  t->setSelectionShownWhileInactive(shown);
  SetDialogStatus(0);
  reject();
}

void frmCleanText::DealWithLineEnds() {
  if (G().frame) G().frame->RunDocumentCommand(QStringLiteral("ShowCleanLineEnds"));
  SetDialogStatus(0);
  reject();
}

void frmCleanText::showModal(QWidget *parent) {
  frmCleanText window(parent);
  runModal(window);
}

}  // namespace vh::scribe
