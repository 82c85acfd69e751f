#include "word_processor/core/scribe_messages.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QDir>
#include <QFileInfo>
#include <QItemSelectionModel>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/platform/system/message_box.h"
#include "common/core/find_string_in_list.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/widgets/text_control.h"
#include "common/text_windows/paragraph_dialogs.h"
#include "common/text_windows/text_viewer_window.h"
#include "word_processor/core/document_table.h"
#include "word_processor/core/file_dialogs.h"
#include "word_processor/core/scribe_globals.h"

namespace vh::scribe {

void ShowOptionUnavailable() { ShowOptionNotAvailable(); }
void ReportOptionNotAvailable() { msgBox(QStringLiteral("Option not available now."), mb::OkOnly | mb::Information); }
void WarnNoTextSelected() { msgBox(QStringLiteral("No text selected!"), mb::OkOnly | mb::Exclamation); }
void WarnCursorInField() {
  msgBox(joinLines({QStringLiteral("Cursor is within an existing field."), QStringLiteral("Move it away and try again.")}),
         mb::OkOnly | mb::Exclamation);
}
void WarnNoRoomToMove() {
  msgBox(joinLines({QStringLiteral("Not enough space to move window as requested."), QString(),
                    QStringLiteral("Minimum required: 5,000 pixels.")}),
         mb::OkOnly | mb::Exclamation);
}
void WarnNoStopMarker() {
  vh::WarnNoStopMarker();
  FocusActiveText();
}

QString noMoreMatchesText(const QString &searchText, bool caseInsensitive, bool wholeWords, int textsSearched) {
  const QString count = textsSearched >= 0 ? QLatin1Char(' ') + QString::number(textsSearched) : QString::number(textsSearched);
  return QStringLiteral("No (further) match for this string:\t\r\n\r\n\"") + searchText +
         QStringLiteral("\"\r\n\r\nCase sensitive search?    ") + (caseInsensitive ? QStringLiteral("No") : QStringLiteral("Yes")) +
         QStringLiteral("\r\n\r\nSearched for whole words?    ") + (wholeWords ? QStringLiteral("Yes") : QStringLiteral("No")) +
         QStringLiteral("\r\n\r\nTexts searched:    ") + count;
}

void ReportNoMoreMatches(int textsSearched) {
  const ScribeSettings &s = G().settings;
  msgBox(noMoreMatchesText(s.text(line::LastFindString), s.number(106) == 1, s.number(302) == 1, textsSearched),
         mb::OkOnly | mb::Exclamation, QStringLiteral(" "));
}

namespace {
std::function<void(int)> &helpWindow() {
  static std::function<void(int)> show;
  return show;
}
}  // namespace

void setHelpWindow(std::function<void(int mode)> show) { helpWindow() = std::move(show); }

QString &HelpTopic() {
  static QString value;
  return value;
}

void ShowHelp(int mode) {
  const QString help = G().settings.text(line::HelpTextFile);
  const QFileInfo info(help);
  if (!info.isFile()) {
    ShowCannotLocate(help);
    return;
  }
  // The help window reads its text whole: a file far beyond any manual
  // would hold the program for minutes, so it is named and left alone.
  if (info.size() > kLargestHelpText) {
    msgBox(QStringLiteral("The help text is too large to be shown:\r\n\r\n") + QDir::toNativeSeparators(help) +
               QStringLiteral("\r\n\r\n%1 MB; a help text may have at most %2 MB.")
                   .arg(info.size() / (1024 * 1024))
                   .arg(kLargestHelpText / (1024 * 1024)),
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (helpWindow()) helpWindow()(mode);
  else ShowOptionUnavailable();
}

void ShowHelpFile(const QString &fileName, QWidget *owner) {
  ScribeSettings &s = G().settings;
  const QString previous = s.text(line::ShowTextPath);
  const QString help = QDir(G().programFolder).filePath(fileName);
  s.set(line::ShowTextPath, help);
  if (!QFileInfo(help).isFile()) {
    ReportMissingFile(help, 0);
  } else {
    text_viewer::frmShowText::showFile(help, owner);
  }
  s.set(line::ShowTextPath, previous);
}

void ShowFindReplaceHelp(QWidget *owner) { ShowHelpFile(QStringLiteral("VH_FindReplaceHelp.rtf"), owner); }

void ShowClipboardContents() { Host::current().showClipboardViewer(); }

void ShowParagraphSpacing() {
  DocumentWindowBase *w = ActiveDocument();
  if (!w || !w->TXTextControl1) return;
  frmParaSpacing::showModal(w->TXTextControl1, G().frame ? G().frame->frameWidget() : nullptr);
  // The result stays for the caller; the text takes the keys again either way.
  if (w == ActiveDocument()) w->TXTextControl1->setFocus();
}

void ShowTopicalNotes(int callerCode) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("TopicalNotesModal"), callerCode != 0 ? 1 : 0);
  h.showTopicalNotes();
}

void ShowElements(int callerCode) {
  if (!AnyTextLoaded() || (callerCode != 0 && callerCode != 1)) return;
  ShowOptionUnavailable();
  FocusActiveText();
}

void PauseSeconds(double seconds) { WaitSeconds(float(seconds)); }

QString ListSearchText() { return Host::current().value(QStringLiteral("ListSearchText")).toString(); }
void SetListSearchText(const QString &text) { Host::current().setValue(QStringLiteral("ListSearchText"), text); }

void FindInFileList(int listCode, QAbstractItemView *list) {
  if (!list || !list->model()) return;
  QAbstractItemModel *model = list->model();
  const int rows = model->rowCount(list->rootIndex());
  const QModelIndex current = list->currentIndex();
  int start = current.isValid() ? current.row() + 1 : 0;
  Host &h = Host::current();
  for (;;) {
    if (listCode == 96) {
      h.DialogResult = 1;
    } else {
      frmFindStingInList::showModal(list->window());
    }
    if (ListSearchText().isEmpty() || h.DialogResult != 1) {
      if (msgBox(QStringLiteral("Enter string for search."), mb::RetryCancel | mb::Information) == mb::Cancel) return;
      continue;
    }
    const QString wanted = ListSearchText();
    QItemSelectionModel *sel = list->selectionModel();
    for (int r = 0; r < std::min(start, rows); ++r)
      if (sel) sel->select(model->index(r, 0, list->rootIndex()), QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    for (int r = start; r < rows; ++r) {
      const QModelIndex idx = model->index(r, 0, list->rootIndex());
      if (idx.data().toString().contains(wanted, Qt::CaseInsensitive)) {
        list->setCurrentIndex(idx);
        if (sel) sel->select(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(idx);
        return;
      }
      if (sel) sel->select(idx, QItemSelectionModel::Deselect | QItemSelectionModel::Rows);
    }
    if (msgBox(QStringLiteral("No (further) find for this string: \"") + wanted +
                   QStringLiteral("\"\r\n\r\nSearch again from top of list?"),
               mb::YesNo | mb::Information) != mb::Yes)
      return;
    start = 0;
  }
}

}  // namespace vh::scribe
