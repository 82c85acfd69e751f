#include "common/format_dialogs/text_array_window.h"

#include <QApplication>
#include <QCollator>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/saving_notice.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"

namespace vh {

namespace {

const QString kRole = QStringLiteral("TextArrayFile");

int &keptIndex() {
  static int index = 0;
  return index;
}

// An entry of the sorted list, ordered as a sorted list box orders its
// lines: alphabetically without regard to case, an accented letter beside
// its plain one ("apple" before "Mango"); entries that differ in case only
// keep one fixed order.
class SortedEntry : public QListWidgetItem {
 public:
  explicit SortedEntry(const QString &text) : QListWidgetItem(text) {}
  bool operator<(const QListWidgetItem &other) const override {
    static const QCollator collator = listCollator();
    const int order = collator.compare(text(), other.text());
    return order != 0 ? order < 0 : text() < other.text();
  }
};

void addSortedEntry(QListWidget *list, const QString &text) { list->addItem(new SortedEntry(text)); }

}  // namespace

int &frmListBox::lastIndex() { return keptIndex(); }

namespace {

// The lines of a text array file as the suite reads its list files: a
// file saved in UTF-16 or UTF-32 by its characters, each line in UTF-8
// where it is valid UTF-8, else in Windows-1252, a byte-order mark dropped.
// A UTF-8 phrase taken byte by byte would go into the text as garbage.
QStringList textArrayFileLines(const QByteArray &bytes) {
  QByteArray lines = bytes;
  wideListAsUtf8(&lines);
  QStringList out;
  forEachListLine(lines, [&](QByteArrayView raw) {
    out << decodeFileLine(raw);
    return true;
  });
  return out;
}

}  // namespace

QStringList readTextArrayLines(const QByteArray &bytes) {
  QStringList out;
  for (const QString &line : textArrayFileLines(bytes))
    // A line of blanks is no entry (and could not be written back as one).
    if (!line.trimmed().isEmpty() && !line.startsWith(QLatin1Char(';'))) out << line;
  return out;
}

QStringList readTextArrayComments(const QByteArray &bytes) {
  QStringList out;
  for (const QString &line : textArrayFileLines(bytes))
    if (line.startsWith(QLatin1Char(';'))) out << line;
  return out;
}

QString textArrayEntryProblem(const QString &entry) {
  if (entry.trimmed().isEmpty()) return QStringLiteral("An empty entry cannot stand in the text array.");
  if (entry.startsWith(QLatin1Char(';')))
    return QStringLiteral("An entry cannot begin with \";\": it would be read back as a comment.");
  if (entry.contains(QLatin1Char('\r')) || entry.contains(QLatin1Char('\n')))
    return QStringLiteral("An entry cannot hold a line break.");
  if (!ansiCanHold(entry)) return QStringLiteral("This entry holds a character the text array file cannot keep.");
  return {};
}

std::optional<QByteArray> textArrayBytes(const QStringList &entries) {
  QByteArray out;
  for (const QString &e : entries) {
    // An entry read from the file that Windows-1252 cannot hold goes back
    // as the UTF-8 it was read from; only new entries must be ANSI.
    if (!filledListEntryProblem(e).isEmpty()) return std::nullopt;
    if (appendFileLine(out, e)) return std::nullopt;
    out += "\r\n";
  }
  return out;
}

frmListBox::frmListBox(QWidget *parent, TextArrayEdition edition) : QDialog(parent), edition_(std::move(edition)) {
  setObjectName(QStringLiteral("frmListBox"));
  if (edition_.commandMenu) {
    edition_.sorted = false;
    edition_.findBox = false;
    edition_.pickSeveral = true;
    edition_.entryKeys = true;
    edition_.askSaveBeforeClosing = false;
    edition_.askBeforeDiscard = false;
    if (edition_.addLabel.isEmpty()) edition_.addLabel = QStringLiteral(" Item to add to list ");
  }
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  auto *grid = new QGridLayout(this);
  auto *findLabel = new QLabel(QStringLiteral("&Item to find in list"), this);
  grid->addWidget(findLabel, 0, 0);
  txtFindInList = objectNamed(new QLineEdit(this), "txtFindInList");
  // The labels' "&" marks their boxes' keys.
  findLabel->setBuddy(txtFindInList);
  grid->addWidget(txtFindInList, 1, 0);
  lstItems = objectNamed(new QListWidget(this), "lstItems");
  lstItems->setSortingEnabled(edition_.sorted);
  if (edition_.pickSeveral) lstItems->setSelectionMode(QAbstractItemView::ExtendedSelection);
  lstItems->setMinimumSize(420, 300);
  grid->addWidget(lstItems, 2, 0, 4, 1);
  auto *addLabel = new QLabel(edition_.addLabel.isEmpty() ? QStringLiteral("&Item to add to list") : edition_.addLabel, this);
  grid->addWidget(addLabel, 6, 0);
  txtAddToList = objectNamed(new QLineEdit(this), "txtAddToList");
  addLabel->setBuddy(txtAddToList);
  grid->addWidget(txtAddToList, 7, 0);
  auto *side = new QVBoxLayout;
  side->addWidget(new QLabel(edition_.countCaption, this));
  lblDisplay = objectNamed(new QLabel(this), "lblDisplay");
  side->addWidget(lblDisplay);
  cmdCopy = objectNamed(new QPushButton(edition_.copyCaption, this), "cmdCopy");
  cmdAdd = objectNamed(new QPushButton(QStringLiteral("&Add"), this), "cmdAdd");
  cmdRemove = objectNamed(new QPushButton(edition_.removeCaption, this), "cmdRemove");
  cmdSave = objectNamed(new QPushButton(edition_.saveCaption, this), "cmdSave");
  cmdCancel = objectNamed(new QPushButton(QStringLiteral("Ca&ncel"), this), "cmdCancel");
  cmdNewFile = objectNamed(new QPushButton(QStringLiteral("&New file"), this), "cmdNewFile");
  cmdNewFile->setVisible(edition_.newFileButton);
  for (QPushButton *b : {cmdCopy, cmdAdd, cmdRemove, cmdSave, cmdNewFile, cmdCancel}) {
    b->setAutoDefault(false);
    side->addWidget(b);
  }
  cmdCopy->setDefault(true);
  side->addStretch();
  grid->addLayout(side, 0, 1, 8, 1);
  cmdAdd->setEnabled(false);
  cmdRemove->setEnabled(false);
  for (QWidget *w : std::initializer_list<QWidget *>{txtFindInList, lstItems, lstItems->viewport()}) w->installEventFilter(this);
  if (edition_.entryKeys) txtAddToList->installEventFilter(this);
  connect(txtFindInList, &QLineEdit::textEdited, this, &frmListBox::findTyped);
  connect(txtAddToList, &QLineEdit::textChanged, this, [this](const QString &t) { cmdAdd->setEnabled(!t.isEmpty()); });
  // Whatever selects an entry (a click, the arrow keys, the find box, the
  // opening) lets it be deleted.
  connect(lstItems, &QListWidget::itemSelectionChanged, this,
          [this] { cmdRemove->setEnabled(!lstItems->selectedItems().isEmpty()); });
  connect(lstItems, &QListWidget::itemDoubleClicked, this, &frmListBox::Choose);
  connect(cmdCopy, &QPushButton::clicked, this, &frmListBox::Choose);
  connect(cmdAdd, &QPushButton::clicked, this, &frmListBox::Add);
  connect(cmdRemove, &QPushButton::clicked, this, &frmListBox::Remove);
  connect(cmdSave, &QPushButton::clicked, this, &frmListBox::SaveToDisk);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdNewFile, &QPushButton::clicked, this, &frmListBox::NewFile);
  if (!edition_.findBox) {
    findLabel->hide();
    txtFindInList->hide();
  }

  if (!edition_.fontName.isEmpty() && edition_.fontSize > 0) {
    const QFont font(edition_.fontName, edition_.fontSize);
    for (QWidget *w : std::initializer_list<QWidget *>{txtFindInList, txtAddToList, lstItems}) w->setFont(font);
  }
  if (edition_.commandMenu) buildCommandMenu();
  // A fixed size, unless the program keeps the place and size the user gives it.
  if (!edition_.commandMenu && !edition_.restorePlace) grid->setSizeConstraint(QLayout::SetFixedSize);
  if (edition_.restorePlace) edition_.restorePlace(this);
  readFile();
}

QString frmListBox::filePath() const {
  const QString path = Host::current().setting(kRole).toString();
  if (!path.isEmpty() && !edition_.relativeTo.isEmpty() && QFileInfo(path).isRelative())
    return QDir(edition_.relativeTo).filePath(path);
  return path;
}

void frmListBox::readFile() {
  const QString path = filePath();
  setWindowTitle(QStringLiteral("File ") + (edition_.commandMenu ? QFileInfo(path).fileName() : path));
  unread_.clear();
  readFrom_.clear();
  comments_.clear();
  // A pipe or a device would hang the window, a folder cannot be read, a
  // file too large for a list is none, and one holding NUL bytes or whose
  // units make no characters is no list of phrases (a file saved as
  // "Unicode" is read by its characters): each is named, nothing of it is
  // shown, and the list is never saved over it.
  QByteArray bytes;
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("The file holds NUL bytes: it is not a list of lines.");
  rules.limit = kTextArrayFileLimit + 1;
  const QFileInfo info(path);
  if (readListBytes(path, &bytes, &error, rules) != ListFileStatus::Ok) {
    if (QFileInfo::exists(path)) unread_ = info.absoluteFilePath();
    // A list never saved yet has no file to miss.
    if (!(edition_.commandMenu && path.isEmpty()))
      msgBox(QStringLiteral("Can't open file: ") + path + (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
             mb::OkOnly);
    showCount();
    return;
  }
  for (const QString &entry : readTextArrayLines(bytes)) addSortedEntry(lstItems, entry);
  comments_ = readTextArrayComments(bytes);
  readFrom_ = QFileInfo(path).absoluteFilePath();
  altered_ = false;
  showCount();
  if (lstItems->count() > 0) lstItems->setCurrentRow(0);
  const int kept = keptIndex();
  if (kept > 0 && kept < lstItems->count()) {
    if (edition_.commandMenu) lstItems->clearSelection();
    lstItems->setCurrentRow(kept);
    if (edition_.findBox) {
      txtFindInList->setText(lstItems->item(kept)->text());
      txtFindInList->selectAll();
    }
  }
}

void frmListBox::NewFile() {
  if (!edition_.chooseNewFile) return;
  // Another file in its place would lose the changes: they are saved first
  // or let go by the user's choice.
  if ((edition_.commandMenu || edition_.askSaveBeforeClosing) && altered_) {
    const int answer = msgBox(QStringLiteral("Save altered list before opening another file?\r\n\r\n") + filePath() +
                                  QStringLiteral("\r\n"),
                              mb::YesNoCancel | mb::Question, QString(), this);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !SaveToDisk()) return;
  }
  const QString current = QDir::currentPath();
  const bool chosen = edition_.chooseNewFile();
  QDir::setCurrent(current);
  if (!chosen) return;
  lstItems->clear();
  readFile();
  altered_ = false;
}

QStringList frmListBox::entries() const {
  QStringList out;
  for (int i = 0; i < lstItems->count(); ++i) out << lstItems->item(i)->text();
  return out;
}

void frmListBox::showCount() {
  lblDisplay->setText(QString::number(lstItems->count()));
  // The count joins the name once the file was read, or once the list a
  // missing file left empty was filled.
  if (edition_.countInCaption && (!readFrom_.isEmpty() || altered_))
    setWindowTitle(filePath() + QStringLiteral("  |  no. of items: ") + QString::number(lstItems->count()));
}

void frmListBox::findTyped(const QString &text) {
  for (int i = 0; i < lstItems->count(); ++i)
    if (lstItems->item(i)->text().startsWith(text, Qt::CaseSensitive)) {
      lstItems->setCurrentRow(i);
      return;
    }
}

void frmListBox::Add() {
  const QString text = txtAddToList->text();
  if (edition_.commandMenu && text.isEmpty()) return;
  if (const QString problem = textArrayEntryProblem(text); !problem.isEmpty()) {
    msgBox(problem, mb::OkOnly | mb::Exclamation);
    txtAddToList->setFocus();
    return;
  }
  addSortedEntry(lstItems, text);
  altered_ = true;
  txtAddToList->clear();
  if (edition_.commandMenu) {
    lstItems->clearSelection();
    lstItems->setCurrentRow(lstItems->count() - 1);
    lstItems->setFocus();
  } else {
    txtAddToList->setFocus();
  }
  showCount();
}

void frmListBox::Remove() {
  QListWidgetItem *it = lstItems->currentItem();
  if (!it || !it->isSelected()) {
    QApplication::beep();
    return;
  }
  delete it;
  altered_ = true;
  showCount();
  cmdRemove->setEnabled(!lstItems->selectedItems().isEmpty());
}

void frmListBox::Choose() {
  if (edition_.commandMenu) return CopyToText();
  if (edition_.pickSeveral) {
    QString text;
    for (int i = 0; i < lstItems->count(); ++i)
      if (lstItems->item(i)->isSelected()) text += lstItems->item(i)->text() + QStringLiteral("\r\n");
    if (text.isEmpty()) return;
    choice = {text, lstItems->currentRow()};
    keptIndex() = choice.index;
    accept();
    return;
  }
  QListWidgetItem *it = lstItems->currentItem();
  if (!it) return;
  choice = {it->text(), lstItems->row(it)};
  keptIndex() = choice.index;
  accept();
}

bool frmListBox::SaveToDisk() {
  const QString current = filePath();
  std::optional<QString> chosen;
  if (edition_.chooseSaveFile) {
    chosen = edition_.chooseSaveFile(current);
  } else {
    FileDialogRequest r;
    r.kind = FileDialogRequest::Save;
    r.title = QStringLiteral("Save text array to disk");
    r.fileName = current;
    r.initialFolder = QFileInfo(current).absolutePath();
    r.filters = dialogFilters(QStringLiteral("Text array files (*.tar)|*.tar|All files (*.*)|*.*"));
    chosen = RunFileDialog(r);
  }
  if (!chosen || chosen->isEmpty()) return false;
  return WriteListFile(*chosen);
}

bool frmListBox::WriteListFile(const QString &path) {
  // Through a link or a second name the file not read is the same file.
  if (pathsReachOneFile(path, unread_)) {
    msgBox(QStringLiteral("This file could not be read, so the list is not saved over it:\r\n\r\n") + path,
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  const std::optional<QByteArray> bytes = textArrayBytes(entries());
  if (!bytes) {
    msgBox(QStringLiteral("An entry cannot be kept in a text array file; nothing was written."), mb::OkOnly | mb::Exclamation);
    return false;
  }
  QByteArray whole = *bytes;
  // Saved over the file read under another of its names (a link, a second
  // form of the path), its comments would go unasked.
  if (!comments_.isEmpty() && pathsReachOneFile(path, readFrom_)) {
    QByteArray head;
    for (const QString &c : comments_) {
      appendFileLine(head, c);
      head += "\r\n";
    }
    whole.prepend(head);
  }
  QString error;
  bool written = false;
  {
    // The notice names the file while it is written.
    const std::unique_ptr<frmSaving> notice(
        frmSaving::showNotice(QStringLiteral("\r\n") + path + QStringLiteral("\r\n"), this));
    written = writeWholeFile(path, whole, &error);
  }
  if (!written) {
    ReportFailedSave(path, error);
    return false;
  }
  // Only a file that holds the list becomes the text array's file: after a
  // failed save the next opening still reads the list from where it lies.
  Host::current().setSetting(kRole, path);
  altered_ = false;
  if (edition_.commandMenu) setWindowTitle(QStringLiteral("File ") + QFileInfo(path).fileName());
  return true;
}

void frmListBox::done(int result) {
  if (edition_.commandMenu) {
    if (!commandMenuClosing()) return;
    if (edition_.keepPlace) edition_.keepPlace(this);
    QDialog::done(result);
    // Beside the text the window goes with its closing, whichever way.
    if (testAttribute(Qt::WA_DeleteOnClose)) deleteLater();
    return;
  }
  // An altered list is saved or let go before the window closes.
  while (edition_.askSaveBeforeClosing && altered_ &&
         msgBox(QStringLiteral("Save altered list before exiting?\r\n\r\n") + filePath() + QStringLiteral("\r\n"),
                mb::YesNo | mb::Question) == mb::Yes) {
    // A save not made asks again: only No lets the changes go.
    SaveToDisk();
  }
  // Closing either way loses what was not saved.
  if (edition_.askBeforeDiscard && altered_ &&
      msgBox(QStringLiteral("The text array has entries added or deleted that are not saved.\r\n\r\n"
                            "Discard the changes to the text array?"),
             mb::YesNo | mb::Question | mb::DefaultButton2) != mb::Yes) {
    choice = {};
    return;
  }
  if (result != QDialog::Accepted) choice = {};
  if (edition_.keepPlace) edition_.keepPlace(this);
  QDialog::done(result);
}

bool frmListBox::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride && edition_.commandMenu &&
      commandMenuKey(watched, static_cast<QKeyEvent *>(event), false)) {
    // Delivered as a key press, which runs the window's own command.
    event->accept();
    return true;
  }
  if (event->type() == QEvent::KeyPress && edition_.commandMenu)
    return commandMenuKey(watched, static_cast<QKeyEvent *>(event)) || QDialog::eventFilter(watched, event);
  if (event->type() == QEvent::KeyPress && edition_.entryKeys) {
    const auto *key = static_cast<QKeyEvent *>(event);
    const Qt::KeyboardModifiers mods = key->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    if (watched == txtAddToList) {
      if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && mods == Qt::NoModifier) {
        Add();
        return true;
      }
      if (key->key() == Qt::Key_F2 && mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
        CentreFormOnMain(this, 0);
        return true;
      }
    }
    if (watched == lstItems && DockFormByKey(Host::current().mainWindow(), this, key->key(), mods)) return true;
  }
  if (event->type() == QEvent::KeyPress && (watched == txtFindInList || watched == lstItems)) {
    const auto *key = static_cast<QKeyEvent *>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Minus) {
      Choose();
      return true;
    }
    if (key->key() == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

namespace {
QPointer<frmListBox> &textArrayModeless() {
  static QPointer<frmListBox> window;
  return window;
}
}  // namespace

frmListBox *frmListBox::modelessWindow() { return textArrayModeless(); }

frmListBox *frmListBox::open(QWidget *parent, TextArrayEdition edition, bool modal) {
  if (QPointer<frmListBox> &open = textArrayModeless(); open) {
    open->raise();
    open->activateWindow();
    return open;
  }
  if (modal) {
    frmListBox window(parent ? parent : Host::current().mainWindow(), std::move(edition));
    runModal(window);
    return nullptr;
  }
  auto *window = new frmListBox(parent ? parent : Host::current().mainWindow(), std::move(edition));
  window->setAttribute(Qt::WA_DeleteOnClose);
  textArrayModeless() = window;
  window->show();
  window->activateWindow();
  return window;
}

TextArrayChoice frmListBox::choose(QWidget *parent, TextArrayEdition edition) {
  frmListBox window(parent ? parent : Host::current().mainWindow(), std::move(edition));
  runModal(window);
  return window.choice;
}

}  // namespace vh

#include "moc_text_array_window.cpp"
