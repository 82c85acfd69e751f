#include "common/text_windows/auto_correct_list.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFile>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/overwrite_prompt.h"
#include "common/text_windows/character_table.h"
#include "common/file_dialogs/list_file_chooser.h"
#include "common/platform/system/units.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

const QString kDeleted = QStringLiteral("---");
const QString kListPattern = QStringLiteral("*.lst;*.txt;*.asc;*.tar");

}  // namespace

QStringList listFileLines(const QByteArray &bytes) {
  QStringList lines;
  qsizetype start = 0;
  const qsizetype n = bytes.size();
  for (qsizetype i = 0; i <= n; ++i) {
    if (i < n && bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines << decodeFileLine(bytes.mid(start, i - start));
    if (i + 1 < n && bytes[i] == '\r' && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}


AutoCorrectPairs parseAutoCorrectList(const QByteArray &bytes, bool *oddLine) {
  const QStringList kept = splitListLines(bytes, {.skipComments = true, .dropEmptyLines = true});
  AutoCorrectPairs pairs;
  for (qsizetype i = 0; i + 1 < kept.size(); i += 2) pairs.append({kept[i], kept[i + 1]});
  if (oddLine) *oddLine = kept.size() % 2 == 1;
  return pairs;
}

QByteArray autoCorrectListBytes(const AutoCorrectPairs &pairs) {
  QByteArray out;
  for (const auto &[wrong, right] : pairs) {
    out += encodeFileLine(wrong);
    out += "\r\n";
    out += encodeFileLine(right);
    out += "\r\n\r\n";
  }
  return out;
}

AutoCorrectListRest autoCorrectListRest(const QByteArray &bytes) {
  AutoCorrectListRest rest;
  const QStringList lines = splitListLines(bytes, {.dropEmptyLines = true});
  QStringList paired;
  for (const QString &line : lines) (line.startsWith(u';') ? rest.comments : paired) << line;
  if (paired.size() % 2 == 1) rest.unpaired = paired.last();
  return rest;
}

QByteArray autoCorrectListBytes(const AutoCorrectPairs &pairs, const AutoCorrectListRest &rest) {
  QByteArray out;
  for (const QString &comment : rest.comments) out += encodeFileLine(comment) + "\r\n";
  out += autoCorrectListBytes(pairs);
  if (!rest.unpaired.isEmpty()) out += encodeFileLine(rest.unpaired) + "\r\n";
  return out;
}

AutoCorrectTables RebuildAutoCorrectTable(const AutoCorrectPairs &rows) {
  AutoCorrectTables t;
  for (qsizetype r = 0; r < rows.size(); ++r) {
    const auto &[entry, correction] = rows[r];
    if (entry == kDeleted || entry.isEmpty() || correction.isEmpty()) continue;
    t.wrong.resize(r + 1);
    t.corrections.resize(r + 1);
    t.wrong[r] = entry;
    t.corrections[r] = correction;
  }
  return t;
}

QString autoCorrectEntryProblem(const QString &text, bool correction) {
  if (text.isEmpty()) return correction ? QStringLiteral("A correction cannot be empty.") : QStringLiteral("An entry cannot be empty.");
  if (text.contains(u'\r') || text.contains(u'\n'))
    return QStringLiteral("An entry or correction cannot hold a line break.");
  // A line beginning with ";" reads as a comment.
  if (text.startsWith(u';'))
    return QStringLiteral("An entry or correction cannot begin with \";\": the list file reads such a line as a comment.");
  if (text == kDeleted) return QStringLiteral("\"---\" marks a deleted entry.");
  return QString();
}

frmAutoCorr::frmAutoCorr(AutoCorrectListState &state, QWidget *parent) : QDialog(parent), state_(state) {
  setObjectName(QStringLiteral("frmAutoCorr"));
  setWindowTitle(QStringLiteral("Auto corrections (these are sensitive to case)"));
  auto *layout = new QVBoxLayout(this);
  ListView1 = objectNamed(new QTreeWidget(this), "ListView1");
  ListView1->setHeaderLabels({QStringLiteral("Entry"), QStringLiteral("Correction")});
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setSortingEnabled(true);
  ListView1->sortByColumn(0, Qt::AscendingOrder);
  ListView1->setMinimumSize(420, 260);
  layout->addWidget(ListView1, 1);
  chkAutoCorrect = objectNamed(new QCheckBox(QStringLiteral("Use auto correction while typing"), this), "chkAutoCorrect");
  layout->addWidget(chkAutoCorrect);
  auto *grid = new QGridLayout;
  grid->addWidget(new QLabel(QStringLiteral("Punctuation which delimits words"), this), 0, 0);
  txtPunctuation = objectNamed(new QLineEdit(this), "txtPunctuation");
  grid->addWidget(txtPunctuation, 0, 1);
  txtNote = objectNamed(new QLineEdit(this), "txtNote");
  grid->addWidget(txtNote, 1, 0, 1, 2);
  layout->addLayout(grid);
  auto *row1 = new QHBoxLayout, *row2 = new QHBoxLayout;
  auto button = [this](const char *name, const char *caption) {
    return objectNamed(new QPushButton(QLatin1String(caption), this), name);
  };
  cmdNewEntry = button("cmdNewEntry", "&New entry");
  cmdDeleteEntry = button("cmdDeleteEntry", "&Delete entry");
  cmdPutCorrection = button("cmdPutCorrection", "Put in &correction");
  cmdPutEntry = button("cmdPutEntry", "Put in &entry cell");
  cmdGetList = button("cmdGetList", "&Get list");
  cmdSaveList = button("cmdSaveList", "&Save list");
  cmdExit = button("cmdExit", "E&xit");
  if (state_.wordProcessorForm) {
    cmdNewEntry->setText(QStringLiteral("&New item"));
    cmdDeleteEntry->setText(QStringLiteral("&Delete item in grid"));
    cmdPutEntry->setText(QStringLiteral("=>  &Entry cell"));
    cmdPutCorrection->setText(QStringLiteral("=>  &Correction cell"));
    auto *bar = new QMenuBar(this);
    layout->setMenuBar(bar);
    const auto command = [bar](const char *name, const char *caption, QPushButton *button) {
      QAction *a = bar->addAction(QLatin1String(caption));
      a->setObjectName(QLatin1String(name));
      connect(a, &QAction::triggered, button, &QPushButton::click);
    };
    command("mnuGetList", "&Get list", cmdGetList);
    command("mnuSaveList", "&Save list", cmdSaveList);
    command("mnuExit", "E&xit", cmdExit);
    // The menu bar carries their letters: a letter a button shared with it
    // would only move the focus between the two.
    cmdGetList->setText(QStringLiteral("Get list"));
    cmdSaveList->setText(QStringLiteral("Save list"));
    cmdExit->setText(QStringLiteral("Exit"));
  }
  for (QPushButton *b : {cmdNewEntry, cmdDeleteEntry, cmdPutCorrection, cmdPutEntry}) row1->addWidget(b);
  for (QPushButton *b : {cmdGetList, cmdSaveList, cmdExit}) row2->addWidget(b);
  layout->addLayout(row1);
  layout->addLayout(row2);
  if (!state_.knownFilesList.isEmpty()) {
    if (state_.wordProcessorForm)
      layout->addWidget(objectNamed(
          new QLabel(QStringLiteral("Current list ( use drop down option to choose another list )"), this), "lblFileList"));
    auto *row3 = new QHBoxLayout;
    cboFileList = objectNamed(new QComboBox(this), "cboFileList");
    cboFileList->setEditable(true);
    cboFileList->setMinimumContentsLength(30);
    row3->addWidget(cboFileList, 1);
    cmdDeleteFromFileList = button("cmdDeleteFromFileList", "Delete item from &list of files");
    row3->addWidget(cmdDeleteFromFileList);
    layout->addLayout(row3);
    auto *row4 = new QHBoxLayout;
    cmdSymbol = button("cmdSymbol", "Sym&bol");
    cmdEditor = button("cmdEditor", "Process with &editor");
    cmdSmallExplorer = button("cmdSmallExplorer", "&Small Explorer");
    for (QPushButton *b : {cmdSymbol, cmdEditor, cmdSmallExplorer}) row4->addWidget(b);
    layout->addLayout(row4);
    connect(cboFileList, &QComboBox::activated, this, [this](int index) { ChooseListedFile(cboFileList->itemText(index)); });
    connect(cmdDeleteFromFileList, &QPushButton::clicked, this, [this] { DeleteFromFileList(); });
    connect(cmdSymbol, &QPushButton::clicked, this, [this] {
      CharacterTableOptions options;
      options.insert = [this](const QString &c) { txtNote->insert(c); };
      frmASCIIBox::ask(options, this);
      txtNote->setFocus();
    });
    connect(cmdEditor, &QPushButton::clicked, this, [this] {
      if (!state_.path.isEmpty() && QFileInfo(state_.path).isFile()) RunSuiteProgram(QStringLiteral("VH_Workbench"), state_.path);
    });
    connect(cmdSmallExplorer, &QPushButton::clicked, this,
            [this] { Host::current().runSmallExplorer(state_.activeFolder); });
  }

  // Without a list to read there is nothing to correct with.
  if (state_.wordProcessorForm && (state_.path.isEmpty() || !QFileInfo(state_.path).isFile())) state_.on = false;
  chkAutoCorrect->setChecked(state_.on);
  txtPunctuation->setText(state_.punctuation);
  connect(cmdNewEntry, &QPushButton::clicked, this, [this] { NewEntry(); });
  connect(cmdDeleteEntry, &QPushButton::clicked, this, [this] { DeleteEntry(); });
  connect(cmdPutEntry, &QPushButton::clicked, this, [this] { PutIn(0); });
  connect(cmdPutCorrection, &QPushButton::clicked, this, [this] { PutIn(1); });
  connect(cmdGetList, &QPushButton::clicked, this, [this] { GetList(); });
  connect(cmdSaveList, &QPushButton::clicked, this, [this] { SaveList(); });
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  ApplyWindowStyle(this);
  ApplyUserFontToControls(this, 0);
  // The file is read whether or not correction is on, so a save never
  // writes an unread list over it.
  if (cboFileList) {
    loading_ = true;
    ReadAutoCorrFileList();
  }
  readList(true);
  altered = false;
  ShowFileCaption();
  loading_ = false;
  // The word processor's form is never smaller than it is laid out for.
  if (state_.wordProcessorForm)
    setMinimumSize(QSize(twipsToPixels(9750), twipsToPixels(6100)).expandedTo(layout->totalMinimumSize()));
  if (state_.place.width > 0 && state_.place.height > 0) {
    TwipsRect place = state_.place;
    if (const std::optional<TwipsRect> area = workAreaOf(this, parent)) place = FitFormIntoWorkArea(place, *area, false);
    applyPlacement(this, place);
  }
}

void frmAutoCorr::ShowFileCaption() {
  if (!cboFileList) return;
  setWindowTitle(QStringLiteral("File:  ") +
                 (!state_.path.isEmpty() && QFileInfo(state_.path).isFile() ? state_.path : QStringLiteral("---")));
}

void frmAutoCorr::ReadAutoCorrFileList() {
  if (!QFileInfo(state_.knownFilesList).isFile()) return;
  // Read as every list is: an editor's UTF-16 by its characters; a file
  // with zero bytes is refused and, like one not read whole, withheld from
  // the writer, which would put the drop-down's few names in its place.
  QByteArray bytes;
  QString error;
  if (readListBytes(state_.knownFilesList, &bytes, &error,
                    QStringLiteral("It holds zero bytes: it is no list of files.")) != ListFileStatus::Ok) {
    msgBox(QStringLiteral("Can't open file: ") + state_.knownFilesList, mb::OkOnly | mb::Critical, QString(), this);
    return;
  }
  cboFileList->clear();
  cboFileList->addItems(splitListLines(bytes, {.skipComments = true, .dropEmptyLines = true}));
  if (cboFileList->count() > 0) cboFileList->setCurrentIndex(0);
  if (const int at = cboFileList->findText(state_.path); at >= 0) cboFileList->setCurrentIndex(at);
}

void frmAutoCorr::WriteAutoCorrFileList(int mode) {
  if (!cboFileList) return;
  if (mode == 0) {
    if (state_.path.isEmpty() || cboFileList->findText(state_.path) >= 0) {
      cboFileList->setCurrentText(state_.path);
      return;
    }
    cboFileList->addItem(state_.path);
  }
  QByteArray bytes;
  for (int i = 0; i < cboFileList->count(); ++i) bytes += encodeFileLine(cboFileList->itemText(i)) + "\r\n";
  QString error;
  if (!writeListBytes(state_.knownFilesList, bytes, &error))
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + state_.knownFilesList + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation, QString(), this);
  if (mode == 0) cboFileList->setCurrentIndex(cboFileList->findText(state_.path));
}

void frmAutoCorr::ChooseListedFile(const QString &name) {
  if (loading_ || name.isEmpty()) return;
  // Loading reads over the rows shown, so unsaved edits are named in the question.
  QString question = QStringLiteral("Load this auto correction file:\r\n\r\n") + name;
  if (altered) question += QStringLiteral("\r\n\r\nWarning! List has been altered.");
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  const QString shown = state_.path;
  state_.path = name;
  if (!readList(true)) {
    state_.path = shown;
    return;
  }
  altered = false;
  ShowFileCaption();
  ListView1->setFocus();
}

void frmAutoCorr::DeleteFromFileList() {
  if (loading_) return;
  const QString text = cboFileList->currentText();
  QString question = QStringLiteral("Remove item from drop down list?\r\n\r\n") + text;
  if (altered) question += QStringLiteral("\r\n\r\nWarning! List has been altered.");
  if (msgBox(question, mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  for (int i = cboFileList->count() - 1; i >= 0; --i)
    if (cboFileList->itemText(i) == text) {
      cboFileList->removeItem(i);
      break;
    }
  WriteAutoCorrFileList(1);
  ListView1->clear();
  cboFileList->setCurrentText(QString());
  state_.path.clear();
  readPath_.clear();
  rest_ = {};
  altered = false;  // the list shown is gone with its file
  msgBox(QStringLiteral("Item deleted. Please choose new list."), mb::OkOnly | mb::Information, QString(), this);
}

void frmAutoCorr::showModal(AutoCorrectListState &state, QWidget *parent) {
  frmAutoCorr w(state, parent);
  runModal(w);
}

bool frmAutoCorr::readList(bool say) {
  const QString path = state_.path;
  if (path.isEmpty() || !QFileInfo::exists(path)) {
    ListView1->clear();
    readPath_.clear();
    rest_ = {};
    return true;
  }
  // A pipe or a device would hold the window (or fill the memory) before a
  // line came; a file that is no list is refused and never saved over.
  // The rows shown stay until a list is read in their place.
  QByteArray bytes;
  QString error;
  if (readListBytes(path, &bytes, &error, QStringLiteral("It holds zero bytes: it is no list of corrections.")) !=
      ListFileStatus::Ok) {
    // The word processor says it in an error box, as its reading of the
    // list for typing does.
    if (say)
      msgBox(QStringLiteral("Can't open file: ") + path, mb::OkOnly | (state_.wordProcessorForm ? mb::Critical : 0));
    return false;
  }
  ListView1->clear();
  bool odd = false;
  const AutoCorrectPairs pairs = parseAutoCorrectList(bytes, &odd);
  readPath_ = path;
  rest_ = autoCorrectListRest(bytes);
  ListView1->setSortingEnabled(false);
  for (const auto &[wrong, right] : pairs) new QTreeWidgetItem(ListView1, {wrong, right});
  ListView1->setSortingEnabled(true);
  if (odd && say)
    msgBox(QStringLiteral("The last line of this list has no correction and is not shown:\r\n\r\n") + path,
           mb::OkOnly | mb::Exclamation);
  if (ListView1->topLevelItemCount() > 0) ListView1->setCurrentItem(ListView1->topLevelItem(0));
  return true;
}

void frmAutoCorr::NewEntry() {
  ListView1->setSortingEnabled(false);
  auto *item = new QTreeWidgetItem(ListView1, {QString(), QString()});
  ListView1->setCurrentItem(item);
  ListView1->setFocus();
  altered = true;
}

void frmAutoCorr::DeleteEntry() {
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item) return;
  QApplication::beep();
  const QString question = QStringLiteral("Delete \"") + item->text(0) + QStringLiteral("\" from list ? ");
  if (msgBox(question, mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) return;
  item->setText(0, kDeleted);
  altered = true;
}

void frmAutoCorr::PutIn(int column) {
  const QString text = txtNote->text();
  const bool firstRow = state_.wordProcessorForm && ListView1->topLevelItemCount() == 0;
  QTreeWidgetItem *item = ListView1->currentItem();
  if (!item && !firstRow) return;
  if (text.size() > state_.entryLimit) {
    QApplication::beep();
    msgBox(QStringLiteral("This entry is longer than the limit of ") + QString::number(state_.entryLimit) +
               QStringLiteral(" characters\r\n\r\n") + text,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  if (const QString problem = autoCorrectEntryProblem(text, column == 1); !problem.isEmpty()) {
    QApplication::beep();
    msgBox(problem + QStringLiteral("\r\n\r\n") + text, mb::OkOnly | mb::Exclamation);
    return;
  }
  if (!item) {
    NewEntry();
    item = ListView1->currentItem();
  }
  item->setText(column, text);
  altered = true;
}

AutoCorrectPairs frmAutoCorr::rows() const {
  AutoCorrectPairs pairs;
  for (int i = 0; i < ListView1->topLevelItemCount(); ++i) {
    const QTreeWidgetItem *item = ListView1->topLevelItem(i);
    const QString wrong = item->text(0), right = item->text(1);
    if (wrong == kDeleted || !autoCorrectEntryProblem(wrong, false).isEmpty() ||
        !autoCorrectEntryProblem(right, true).isEmpty())
      continue;
    pairs.append({wrong, right});
  }
  return pairs;
}

void frmAutoCorr::GetList() {
  const QString title = QStringLiteral("Get \"Auto Correct\" list from disk");
  const QString chosen = state_.chooseFile ? state_.chooseFile(title, state_.path, false)
                                           : chooseListFile(this, title, state_.listPattern.isEmpty() ? kListPattern : state_.listPattern, state_.path, false);
  if (chosen.isEmpty()) return;
  // A list that cannot be read leaves the one shown, and its file, as they were.
  const QString shown = state_.path;
  state_.path = chosen;
  if (!readList(true)) {
    state_.path = shown;
    return;
  }
  state_.on = true;
  chkAutoCorrect->setChecked(true);
  altered = false;
  ShowFileCaption();
  WriteAutoCorrFileList(0);
}

void frmAutoCorr::SaveList() {
  if (ListView1->topLevelItemCount() == 0) {
    QApplication::beep();
    msgBox(QStringLiteral("Data grid contains no entries !"), mb::OkOnly | mb::Exclamation);
    return;
  }
  const QString title = QStringLiteral("Save Auto Correct list to disk");
  const QString chosen = state_.chooseFile ? state_.chooseFile(title, state_.path, true)
                                           : chooseListFile(this, title, state_.listPattern.isEmpty() ? kListPattern : state_.listPattern, state_.path, true);
  // An open text's file is its window's to save.
  if (chosen.isEmpty() || SayIfDocumentWindowHolds(QFileInfo(chosen).absoluteFilePath(), this)) return;
  QString error;
  const bool overRead = !readPath_.isEmpty() && QFileInfo(chosen).absoluteFilePath() == QFileInfo(readPath_).absoluteFilePath();
  const AutoCorrectPairs pairs = rows();
  AutoCorrectListRest rest = overRead ? rest_ : AutoCorrectListRest{};
  // A word given its correction in the grid is no longer left without one.
  for (const auto &pair : pairs)
    if (pair.first == rest.unpaired) rest.unpaired.clear();
  const QByteArray bytes = autoCorrectListBytes(pairs, rest);
  if (!writeListBytes(chosen, bytes, &error)) {
    msgBox(QStringLiteral("Cannot save this file :\r\n\r\n") + chosen + QStringLiteral("\r\n\r\n") + error,
           mb::OkOnly | mb::Exclamation);
    return;
  }
  state_.path = chosen;
  readPath_ = chosen;
  rest_ = rest;
  altered = false;
  WriteAutoCorrFileList(0);
  ShowFileCaption();
  if (!state_.wordProcessorForm) accept();
}

void frmAutoCorr::resizeEvent(QResizeEvent *event) {
  QDialog::resizeEvent(event);
  // "Entry" takes 5/16 of the list, never less than its header needs
  // ("Correction" 8/16 in the word processor's form, else the rest).
  // The list's own width, which the layout has just set: its viewport
  // learns its width only when the list is shown, after the window's first
  // resize.
  const int w = ListView1->maximumViewportSize().width();
  if (state_.wordProcessorForm) {
    // The kept width of the entries and 85 percent of the rest for the
    // corrections; without one, 8.25 and 9.05 twentieths of the list.
    // Never narrower than the headers.
    const int kept = state_.entryColumnWidth;
    const int first = std::max(kept > 0 ? kept : int(w * 8.25 / 20), ListView1->header()->sectionSizeHint(0));
    ListView1->setColumnWidth(0, first);
    ListView1->setColumnWidth(1, std::max(kept > 0 ? int((w - first) * 0.85) : int(w * 9.05 / 20),
                                          ListView1->header()->sectionSizeHint(1)));
    return;
  }
  if (state_.entryColumnWidth > 0 && !keptColumnShown_) {
    keptColumnShown_ = true;
    ListView1->setColumnWidth(0, state_.entryColumnWidth);
  } else {
    ListView1->setColumnWidth(0, std::max(w * 5 / 16, ListView1->header()->sectionSizeHint(0)));
  }
  if (state_.wordProcessorForm) ListView1->setColumnWidth(1, std::max(w * 8 / 16, ListView1->header()->sectionSizeHint(1)));
}

void frmAutoCorr::done(int result) {
  if (altered) {
    QApplication::beep();
    if (msgBox(QStringLiteral("Exit although list has been altered ?"), mb::YesNo | mb::Question | mb::DefaultButton2) !=
        mb::Yes)
      return;
  }
  state_.on = chkAutoCorrect->isChecked();
  state_.punctuation = txtPunctuation->text();
  state_.pairs = rows();
  state_.place = placementOf(this);
  state_.entryColumnWidth = ListView1->columnWidth(0);
  QDialog::done(result);
}

}  // namespace vh
