// The reference check's copies of its lists, the deletion of rcTicked rows
// and the list files.

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QTreeWidget>

#include "common/platform/documents/text_format.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/widgets/text_control.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"
#include "word_processor/core/scribe_messages.h"
#include "word_processor/file_choosers/scribe_picker.h"
#include "word_processor/structure/reference_check_window.h"
#include "word_processor/structure/reference_lists.h"

namespace vh::scribe {

namespace {

constexpr int kRcListsToCopy = 1159;
constexpr qint64 kRcLargestList = 64LL * 1024 * 1024;
const char *const kRcCaptions[] = {"[1] Items in text", "[2] Items in references", "[3] Missing items",
                                 "[4] Superfluous items"};

bool rcTicked(const QTreeWidgetItem *row) { return row->checkState(0) == Qt::Checked; }

int rcTickedCount(const QTreeWidget *lv) {
  int n = 0;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) n += rcTicked(lv->topLevelItem(i));
  return n;
}

void rcToClipboard(const QString &text) {
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  ShowClipboardContents();
}

// The tree picker, the current folder made current again afterwards.
QString rcChooseKeepingFolder(QWidget *owner, const QString &title, const QString &pattern, const QString &start, bool save) {
  const QString folder = QDir::currentPath();
  const QString chosen = PickFileFromTree(owner, title, pattern, start, save);
  QDir::setCurrent(folder);
  return chosen;
}

}  // namespace

void frmCollectRefs::ClipList(int k) {
  QTreeWidget *lv = list(k);
  if (lv->topLevelItemCount() == 0) {
    msgBox(QStringLiteral("List empty !"), mb::Exclamation);
    return;
  }
  QString text = QStringLiteral("\r\n") + QLatin1String(kRcCaptions[k - 1]) + QStringLiteral("\r\n\r\n");
  for (int i = 0; i < lv->topLevelItemCount(); ++i)
    if (rcTicked(lv->topLevelItem(i))) text += lv->topLevelItem(i)->text(0) + QStringLiteral("\r\n");
  text += QStringLiteral("\r\n") + QString::number(rcTickedCount(lv)) + QStringLiteral(" selected items of ") +
          QString::number(lv->topLevelItemCount()) + QStringLiteral(" copied.\r\n\r\n");
  rcToClipboard(text);
}

void frmCollectRefs::ClipAllLists() {
  const int mask = int(G().settings.number(kRcListsToCopy));
  for (int k = 0; k < 4; ++k)
    if (mask & (1 << k)) chkRefListsToCopy[k]->setChecked(true);
  // Wide enough for its heading, which the check boxes alone would cut.
  frameCopyLists->setMinimumWidth(frameCopyLists->fontMetrics().horizontalAdvance(frameCopyLists->title()) + 24);
  frameCopyLists->adjustSize();
  frameCopyLists->move((width() - frameCopyLists->width()) / 2, (height() - frameCopyLists->height()) / 2);
  frameCopyLists->show();
  frameCopyLists->raise();
}

void frmCollectRefs::cmdContinue_Click() {
  if (!frameCopyLists->isVisible()) return;
  int mask = 0;
  for (int k = 0; k < 4; ++k)
    if (chkRefListsToCopy[k]->isChecked()) mask += 1 << k;
  G().settings.set(kRcListsToCopy, mask);
  QString text;
  for (int k = 1; k <= 4; ++k) {
    if (!(mask & (1 << (k - 1)))) continue;
    text += QStringLiteral("\r\n") + QString::fromLatin1(kRcCaptions[k - 1]).mid(4);
    if (k == 4) text += QStringLiteral(" (not referenced in the body of the text)");
    text += QStringLiteral("\r\n\r\n");
    QTreeWidget *lv = list(k);
    for (int i = 0; i < lv->topLevelItemCount(); ++i) text += lv->topLevelItem(i)->text(0) + QStringLiteral("\r\n");
    if (lv->topLevelItemCount() == 0) text += QStringLiteral("(none)\r\n");
  }
  text += QStringLiteral("\r\n");
  bool edited = false;
  if (mask & 8)
    for (int i = 0; i < lvSuperfluousRefs->topLevelItemCount(); ++i) {
      const QString t = lvSuperfluousRefs->topLevelItem(i)->text(0);
      edited = edited || t.contains(QLatin1String(" ed ")) || t.contains(QLatin1String(" eds "));
    }
  if (edited)
    text += QStringLiteral("\r\nN.B.: The above list may contain edited volumes required for chapter titles in the "
                           "references and hence are not superfluous.\r\n");
  frameCopyLists->hide();
  rcToClipboard(text);
}

void frmCollectRefs::ClipMissingAndSuperfluous() {
  const int answer = msgBox(QStringLiteral("Only copy selected items (No = all items) ?"), mb::YesNoCancel + mb::Question);
  if (answer == mb::Cancel) return;
  const bool selectedOnly = answer == mb::Yes;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  auto rows = [selectedOnly](QTreeWidget *lv) {
    QString out;
    for (int i = 0; i < lv->topLevelItemCount(); ++i)
      if (!selectedOnly || lv->topLevelItem(i)->isSelected()) out += lv->topLevelItem(i)->text(0) + QStringLiteral("\r\n");
    return out;
  };
  const QString text = QStringLiteral("\r\nMISSING items:  ") + QString::number(lvMissingRefs->topLevelItemCount()) +
                       QStringLiteral("   (to be added)\r\n(in body of text, but not in the references section):\r\n\r\n") +
                       rows(lvMissingRefs) + QStringLiteral("\r\n\r\nSUPERFLUOUS items:  ") +
                       QString::number(lvSuperfluousRefs->topLevelItemCount()) +
                       QStringLiteral("   (to be removed)\r\n(in references section, but not in the body of text):\r\n\r\n") +
                       rows(lvSuperfluousRefs);
  QApplication::clipboard()->clear();
  QApplication::clipboard()->setText(text);
  QApplication::restoreOverrideCursor();
  ShowClipboardContents();
}

void frmCollectRefs::RestoreColours(const QList<std::pair<qint64, qint64>> &stretches, bool document) {
  if (stretches.isEmpty() || !original_) return;
  bool refused = false;
  for (TextControl *t : {rtfText, document && document_ ? document_.data() : nullptr}) {
    if (!t) continue;
    // Offsets of the copy mean the same characters only in a text still
    // the same; an edited one keeps its colours.
    if (t->text() != originalText_) {
      refused = true;
      continue;
    }
    const int end = t->textLength();
    // Each run's colours are a step of its own, and the bars follow the
    // text once they are all back.
    t->holdBars();
    for (const auto &[start, length] : stretches) {
      const int s = int(std::clamp<qint64>(start, 0, end)), e = int(std::clamp<qint64>(start + length, s, end));
      int runStart = s;
      long fore = 0, back = 0;
      for (int i = s; i <= e; ++i) {
        long f = -2, b = -2;
        if (i < e) {
          original_->setSelStart(i);
          original_->setSelLength(1);
          f = original_->foreColor();
          b = original_->textBkColor();
        }
        if (i > runStart && (i == e || f != fore || b != back)) {
          t->setSelStart(runStart);
          t->setSelLength(i - runStart);
          t->setForeColor(fore);
          t->setTextBkColor(back);
          runStart = i;
        }
        fore = f;
        back = b;
      }
    }
    t->releaseBars();
  }
  if (refused)
    msgBox(QStringLiteral("The text has been edited since it was copied into this window.\r\n\r\n"
                          "The colours of the deleted rows' stretches are left as they are there."),
           mb::Exclamation);
}

void frmCollectRefs::DeleteTicked(int k) {
  if (Scanning) return;
  QTreeWidget *lv = list(k);
  if (lv->topLevelItemCount() == 0) {
    msgBox(QStringLiteral("List empty !"), mb::Exclamation);
    return;
  }
  const char *const what[] = {" items from text references list ?", " items from reference list ?",
                              " items from missing list ?", " items from superfluous list ?"};
  if (msgBox(QStringLiteral("Remove ") + QString::number(rcTickedCount(lv)) + QLatin1String(what[k - 1]),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  QList<std::pair<qint64, qint64>> stretches;
  for (int i = lv->topLevelItemCount() - 1; i >= 0; --i) {
    QTreeWidgetItem *row = lv->topLevelItem(i);
    if (!rcTicked(row)) continue;
    if (k == 1 || k == 4) stretches << std::pair{row->text(1).toLongLong(), row->text(2).toLongLong()};
    delete lv->takeTopLevelItem(i);
  }
  // The stretches get back the colours they had before the check marked
  // them, not black on white over the text's own colours.
  RestoreColours(stretches, DocumentHighlighted == 1);
  if (lv->topLevelItemCount() > 0) lv->setFocus();
  ShowCount(k);
}

void frmCollectRefs::SaveList(int k) {
  if (Scanning) return;
  QTreeWidget *lv = list(k);
  const int n = rcTickedCount(lv);
  if (n == 0) {
    msgBox(QStringLiteral("No items checked in list. Cannot proceed with command."), mb::Exclamation);
    return;
  }
  if (msgBox(QStringLiteral("Save [ ") + QString::number(n) +
                 (k == 1 ? QStringLiteral(" ] Text references to disk ?") : QStringLiteral(" ] Reference items to disk ?")),
             mb::YesNo + mb::Question) != mb::Yes)
    return;
  QString &kept = k == 1 ? TextRefsPath : ReferencesPath;
  const QString path = PickFileFromTree(this,
                                        k == 1 ? QStringLiteral("Save \"Text references\" list to disk")
                                               : QStringLiteral("Save \"References\" list to disk"),
                                        k == 1 ? QStringLiteral("*.*") : QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), kept, true);
  if (path.isEmpty() || IsFileAlreadyLoaded(path)) return;
  kept = path;
  QList<ReferenceItem> rows;
  for (int i = 0; i < lv->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *r = lv->topLevelItem(i);
    if (rcTicked(r)) rows << ReferenceItem{r->text(0), r->text(1).toLongLong(), r->text(2).toLongLong()};
  }
  // A row whose line the file would read back as a comment would be lost
  // unseen: such a list is not written at all.
  for (const ReferenceItem &r : rows)
    if (const QString problem = listEntryProblem(OneLineItem(r.text)); !problem.isEmpty()) {
      msgBox(QStringLiteral("\"") + path + QStringLiteral("\" was not written:\r\n\r\n") + problem +
                 QStringLiteral("\r\n") + r.text,
             mb::Exclamation);
      return;
    }
  QString error;
  if (!writeWholeFile(path, WriteReferenceListFile(rows), &error)) ReportFileError(path, false, error, true);
}

void frmCollectRefs::LoadList(int k) {
  if (Scanning) return;
  QString &kept = k == 1 ? TextRefsPath : ReferencesPath;
  const QString path = rcChooseKeepingFolder(this,
                                             k == 1 ? QStringLiteral("Get \"Text references\" file")
                                                    : QStringLiteral("Get \"References\" file"),
                                             k == 1 ? QStringLiteral("*.*") : QStringLiteral("*.lst;*.cfl;*.txt;*.asc"), kept, false);
  if (path.isEmpty() || (k == 2 && !QFileInfo::exists(path))) return;
  kept = path;
  // A pipe, a device, a picture or a file too large for a list fills no
  // list, and the reason is said: the file is there, only not a list.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("It holds no text.");
  rules.limit = kRcLargestList + 1;
  rules.tooLarge = QStringLiteral("It is too large for a list file.");
  const ListFileStatus status = readListBytes(path, &bytes, &error, rules);
  if (status == ListFileStatus::Missing) {
    ReportMissingFile(path, 0);
    return;
  }
  // A list file is text, one row a line: a document would fill the list
  // with rubbish.
  const bool document =
      status == ListFileStatus::Ok && (bytes.startsWith("{\\rtf") || bytes.startsWith("PK\x03\x04"));
  if (status != ListFileStatus::Ok || document) {
    msgBox(QStringLiteral("\"") + path + QStringLiteral("\" was not read:\r\n\r\n") +
               (document ? QStringLiteral("It is no list file (one row a line: text|start|length).") : error) +
               QStringLiteral("\r\n\r\nThe list stays as it was."),
           mb::Exclamation);
    return;
  }
  list(k)->clear();
  for (const ReferenceItem &r : ReadReferenceListFile(bytes)) addRow(k, r);
  ShowCount(k);
}

void frmCollectRefs::SaveTextBox() {
  if (Scanning) return;
  const QString path =
      rcChooseKeepingFolder(this, QStringLiteral("Save text to disk"), QStringLiteral("*.rtf;*.doc;*.docx"), DocumentName, true);
  // The pane holds marks and notes the text does not: it never goes over
  // a text the program holds open.
  if (path.isEmpty() || IsFileAlreadyLoaded(path)) return;
  DocumentName = path;
  if (!rtfText->save(path, TextFormatFromExtension(path, 0))) return;
  setWindowTitle(QStringLiteral("References in current text; File: ") + path);
}

}  // namespace vh::scribe
