#include "common/core/name_dialogs.h"

#include <functional>

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <cerrno>
#include <sys/stat.h>

#include "common/core/control_helpers.h"
#include "common/core/directory_lister.h"
#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/core/rename_window.h"
#include "common/core/whole_copy.h"
#include "common/core/text_helpers.h"
#include "common/core/window_placement.h"
#include "common/platform/system/keys.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/units.h"
#include "common/platform/system/vb_format.h"

namespace vh {

namespace {
constexpr int kRenameFolderMinWidthTwips = 6975;
// The file manager's folder rename window.
constexpr int kFileManagerRenameFolderHeightTwips = 3675, kFileManagerRenameFolderMinWidthTwips = 7680;
int renameFolderMinWidth(NameDialogForm form) {
  return form == NameDialogForm::FileManager ? kFileManagerRenameFolderMinWidthTwips : kRenameFolderMinWidthTwips;
}
}  // namespace
namespace {

const QString kTakenFile = QStringLiteral("A file with this name already exists in the current directory!");
// makeFolderIn's refusal, which the new-folder window completes with the name.
const QString kFolderThere = QStringLiteral("This directory already exists!");

// A name that leaves its folder: refused like a forbidden character.
bool plainName(const QString &name) {
  return !name.trimmed().isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
         !name.contains(QLatin1Char('/'));
}

QString sizeText(qint64 bytes) { return formatNumber(double(bytes), QStringLiteral("###,###,###")); }
// Zero as "0", not as nothing.
QString countText(qint64 n) { return n == 0 ? QStringLiteral("0") : sizeText(n); }

}  // namespace

QString duplicateFileIn(const QString &folder, const QString &name, const QString &copyName) {
  // These two say it with single carriage returns, as the window always has.
  if (copyName == name)
    return QStringLiteral("Files must be different!\r\rSource :  ") + name + QStringLiteral("\rTarget  :  ") + copyName +
           QStringLiteral("\r");
  if (!plainName(copyName) || !CheckFileNameCharacters(copyName))
    return QStringLiteral("Forbidden characters in file names");
  const QDir dir(folder);
  // Stand-in characters of a name the encoding cannot give back would copy
  // another file.
  if (!nameReachesItsEntry(folder, name)) return unreachableNameText(name);
  if (NameTakenInFolder(folder, copyName)) return kTakenFile + QStringLiteral("\r\r") + copyName + QStringLiteral("\r");
  // Opening a pipe to copy it waits for a writer that never comes, and a
  // device has no end: only a file is copied.
  const QFileInfo from(dir.filePath(name));
  if (from.exists() && !from.isFile())
    return QStringLiteral("File:   ") + name + QStringLiteral("\r\n\r\nError:   ") + notAFileReason();
  // Written beside the new name and put in place whole, so a full disk
  // leaves no cut copy and the system's reason can be told.  A link is
  // duplicated as the file it leads to, as a copy of it always was.
  const WholeCopyResult copied =
      copyWholeFile(from.isSymLink() ? from.canonicalFilePath() : from.filePath(), dir.filePath(copyName));
  if (!copied.ok) {
    const QString why = from.isSymLink() && !from.exists() ? qt_error_string(ENOENT) : copied.error;
    return QStringLiteral("File:   ") + name + QStringLiteral("\r\n\r\nError:   ") + why;
  }
  return QString();
}

QString makeFolderIn(const QString &base, const QString &name, QString *made, QString *reason) {
  if (!plainName(name) || !CheckFileNameCharacters(name)) return QStringLiteral("Forbidden characters in file names");
  const QString path = QDir(base).filePath(name);
  // A link whose target is gone holds the name as well.
  if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) return kFolderThere;
  // The system's own call, so that its reason for a refusal can be told.
  if (::mkdir(QFile::encodeName(path).constData(), 0777) != 0) {
    if (reason) *reason = qt_error_string(errno);
    return QStringLiteral("Error creating directory:\r\n\r\n") + path;
  }
  if (made) *made = path;
  return QString();
}

QString renameFolderTo(const QString &folder, const QString &newLastSection, QString *renamed) {
  QString cleaned = folder;
  while (cleaned.size() > 1 && cleaned.endsWith(QLatin1Char('/'))) cleaned.chop(1);
  const qsizetype slash = cleaned.lastIndexOf(QLatin1Char('/'));
  if (slash < 0 || cleaned == QLatin1String("/")) return QStringLiteral("Error trying to rename directory");
  if (!plainName(newLastSection) || !CheckFileNameCharacters(newLastSection))
    return QStringLiteral("Forbidden characters in file names");
  const QString target = cleaned.left(slash + 1) + newLastSection;
  // A link whose target is gone holds the name as well.
  if (QFileInfo::exists(target) || QFileInfo(target).isSymLink())
    return QStringLiteral("A directory with this name already exists on the current drive!");
  if (!QDir().rename(cleaned, target))
    return QStringLiteral("Error trying to rename directory\r\n\r\n") + cleaned + QStringLiteral("\r\n") + target +
           QStringLiteral("\r\n\r\nIs this drive access-protected ?");
  if (renamed) *renamed = target;
  return QString();
}

QString directoryInfoText(const QString &folder, const QStringList &names, const QString &pattern,
                          const QDateTime &now, DirectoryInfoForm form) {
  qint64 total = 0;
  const QDir dir(folder);
  for (const QString &n : names) total += QFileInfo(dir.filePath(n)).size();
  const DriveSpace space = GetDriveSpace(folder);
  QStringList lines;
  if (form == DirectoryInfoForm::FileInterface || form == DirectoryInfoForm::Browser) {
    // The folder's lines, then the drive's (the folder itself is the
    // frame's caption).
    lines << QStringLiteral("No. of files      ") + countText(names.size())
          << QStringLiteral("Total size         ") + countText(total)
          << QStringLiteral("File template     ") + pattern
          << QStringLiteral("Time       ") + formatTime(now.time(), QStringLiteral("hh:mm:ss"))
          << QStringLiteral("Date       ") + formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy")) << QString()
          << QStringLiteral("Total space     ") + countText(space.totalBytes)
          << QStringLiteral("Free space      ") + countText(space.freeBytes);
    return joinLines(lines);
  }
  if (form == DirectoryInfoForm::FileDialog) {
    // Every line ends in CR LF, the last one too.
    lines << QString() << QStringLiteral("Current dir.:      ") + QDir::toNativeSeparators(folder)
          << QStringLiteral("No. of files      ") + QString::number(names.size())
          << QStringLiteral("Total size         ") + sizeText(total) + QStringLiteral(" bytes")
          << QStringLiteral("File template    ") + pattern << QString()
          << QStringLiteral("Total space     ") + sizeText(space.totalBytes)
          << QStringLiteral("Free space      ") + sizeText(space.freeBytes) << QString()
          << QStringLiteral("Time       ") + formatTime(now.time(), QStringLiteral("hh:mm:ss"))
          << QStringLiteral("Date       ") + formatDate(now.date(), QStringLiteral("dddd, mmm d yyyy")) << QString();
    return joinLines(lines) + QStringLiteral("\r\n");
  }
  const QString folderLabel = form == DirectoryInfoForm::WordProcessorDialog ? QStringLiteral("Current dir.\t")
                                                                             : QStringLiteral("Current dir.:\t");
  lines << QString() << folderLabel + QDir::toNativeSeparators(folder)
        << QStringLiteral("All files\t\t") + QString::number(names.size())
        << QStringLiteral("Total size\t\t") + sizeText(total) << QStringLiteral("Current template\t") + pattern
        << QString() << QStringLiteral("Total space     ") + sizeText(space.totalBytes)
        << QStringLiteral("Free space      ") + sizeText(space.freeBytes) << QString()
        << QStringLiteral("Time       ") + formatTime(now.time(), QStringLiteral("hh:mm:ss"))
        << QStringLiteral("Date       ") + formatDate(now.date(), QStringLiteral("dddd, d mmmm yyyy"));
  return joinLines(lines);
}

NameDialog::NameDialog(QWidget *parent, const QString &caption, const QString &oldLabel, const QString &newLabel)
    : QDialog(parent) {
  setWindowTitle(caption);
  auto *layout = new QVBoxLayout(this);
  auto *oldFrame = new QGroupBox(oldLabel, this);
  Text1 = new QLineEdit(oldFrame);
  (new QVBoxLayout(oldFrame))->addWidget(Text1);
  auto *newFrame = new QGroupBox(newLabel, this);
  Text2 = new QLineEdit(newFrame);
  (new QVBoxLayout(newFrame))->addWidget(Text2);
  oldFrame->setVisible(!oldLabel.isEmpty());
  layout->addWidget(oldFrame);
  layout->addWidget(newFrame);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAddDate = new QPushButton(QStringLiteral("Add da&te"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdUnderscoreAndCaps = new QPushButton(QStringLiteral("&Underscore / Caps"), this);
  for (QPushButton *b : {cmdAccept, cmdAddDate, cmdUnderscoreAndCaps, cmdCancel}) buttons->addWidget(b);
  layout->addLayout(buttons);
  cmdAccept->setDefault(true);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(cmdAddDate, &QPushButton::clicked, this, [this] { stampDateInto(Text2); });
  connect(cmdUnderscoreAndCaps, &QPushButton::clicked, this, [this] {
    QString t = Text2->text();
    Text2->setText(UnderscoreAndTitleCase(t, 1));
  });
  setMinimumWidth(twipsToPixels(6840));
  ApplyWindowStyle(this);
  Text2->installEventFilter(this);
}

bool NameDialog::eventFilter(QObject *watched, QEvent *event) {
  if (watched == Text2 && event->type() == QEvent::KeyPress) {
    // Enter accepts and Esc cancels from the box itself, whatever button
    // holds the default.
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == vk::Enter && k.shift == 0) return cmdAccept->click(), true;
    if (k.key == vk::Escape && k.shift == 0) return cmdCancel->click(), true;
  }
  if (watched == Text2 && nameBoxKey(Text2, event, !cmdAddDate->isHidden())) return true;
  return QDialog::eventFilter(watched, event);
}

frmDupFile::frmDupFile(QWidget *parent, DuplicateWindowSize size, NameDialogForm form)
    : NameDialog(parent, QStringLiteral("Enter name for file duplicate"),
                 form == NameDialogForm::FileManager ? QStringLiteral(" Current file ") : QStringLiteral("Current file : "),
                 form == NameDialogForm::FileManager ? QStringLiteral(" Duplicate ") : QStringLiteral("Duplicate : ")),
      form_(form) {
  if (form_ == NameDialogForm::FileManager) {
    size = {7335, 3585};
    cmdAddDate->setText(QStringLiteral("Add &date"));
    static_cast<QVBoxLayout *>(layout())->insertWidget(
        2, forbiddenCharactersRow(this, QStringLiteral("Forbidden characters in file names")));
  }
  const QString name = Host::current().value(QStringLiteral("DuplicateName")).toString();
  source_ = name;
  Text1->setText(name);
  Text2->setText(name);
  // The file manager's form copies the file it was given; its name is
  // shown, not edited.
  if (form_ == NameDialogForm::FileManager) Text1->setReadOnly(true);
  applyNameBoxFont(Text1);
  applyNameBoxFont(Text2);
  Text2->setFocus();
  cmdUnderscoreAndCaps->hide();
  size_ = size;
  const int height = twipsToPixels(size_.heightTwips);
  setMinimumSize(twipsToPixels(size_.minWidthTwips), height);
  setMaximumHeight(height);
  resize(twipsToPixels(keptNamePromptWidthTwips(size_.minWidthTwips)), height);
  connect(cmdAccept, &QPushButton::clicked, this, &frmDupFile::AcceptName);
}

void frmDupFile::resizeEvent(QResizeEvent *event) {
  NameDialog::resizeEvent(event);
  keepNamePromptWidth(this, size_.minWidthTwips);
}

void frmDupFile::showModal(QWidget *parent, DuplicateWindowSize size, NameDialogForm form) {
  frmDupFile w(parent, size, form);
  runModal(w);
}

bool frmDupFile::eventFilter(QObject *watched, QEvent *event) {
  if (form_ == NameDialogForm::FileManager && watched == Text2 && event->type() == QEvent::KeyPress) {
    const KeyCode k = keyCodeOf(*static_cast<QKeyEvent *>(event));
    if (k.key == 'D' && k.shift == shift::Ctrl) return stampDateInto(Text2), true;
  }
  return NameDialog::eventFilter(watched, event);
}

bool NameDialog::finish(const QString &why, const QString &valueName, const QString &value) {
  if (!why.isEmpty()) {
    msgBox(why, mb::OkOnly | mb::Exclamation);
    return false;
  }
  Host &h = Host::current();
  if (!valueName.isEmpty()) h.setValue(valueName, value);
  h.DialogResult = 1;
  accept();
  return true;
}

bool frmDupFile::AcceptName() {
  Host &h = Host::current();
  const QString source = form_ == NameDialogForm::FileManager ? source_ : Text1->text();
  h.setValue(QStringLiteral("DuplicateName"), source);
  // The copy's name, for a caller that lists the copy beside its source.
  h.setValue(QStringLiteral("DuplicateCopyName"), Text2->text());
  return finish(duplicateFileIn(h.value(QStringLiteral("DuplicateFolder")).toString(), source, Text2->text()));
}

namespace {
constexpr int kFinderNewFolderMinWidth = 8565;  // twips
constexpr int kShelverNewFolderHeightTwips = 2775, kShelverNewFolderMinWidthTwips = 6735;
constexpr int kFindFilesNewFolderMinWidthTwips = 6870;
// The suite's new-folder window, and the find-files program's, show the
// forbidden characters under the name.
bool suiteWording(NameDialogForm form) { return form == NameDialogForm::Suite || form == NameDialogForm::FindFiles; }
QString newFolderFrameCaption(NameDialogForm form) {
  const QString base = QDir::toNativeSeparators(Host::current().value(QStringLiteral("NewFolderBase")).toString());
  // The file manager's frame names the base folder alone.
  if (form == NameDialogForm::FileManager) return base;
  return (!suiteWording(form) ? QStringLiteral(" Current Dir. :  ") : QStringLiteral(" Current Dir.: ")) + base +
         QStringLiteral(" ");
}
}  // namespace

frmNewDir::frmNewDir(QWidget *parent, NameDialogForm form)
    : NameDialog(parent, QStringLiteral("Enter name for new directory"), QString(), newFolderFrameCaption(form)),
      form_(form) {
  cmdAddDate->hide();
  Text2->setToolTip(QStringLiteral("Forbidden characters in file names: \\ / ? : * \" > < |"));
  if (form_ == NameDialogForm::FindFiles) {
    // The find-files program's name windows share its list font and kept width.
    applyNameBoxFont(Text2);
    if (const int kept = Host::current().setting(kNamePromptWidthRole, 0).toInt(); kept > kFindFilesNewFolderMinWidthTwips)
      resize(twipsToPixels(kept), height());
  }
  connect(cmdAccept, &QPushButton::clicked, this, &frmNewDir::AcceptName);
  if (suiteWording(form_) || form_ == NameDialogForm::FileManager)
    static_cast<QVBoxLayout *>(layout())->insertWidget(
        2, forbiddenCharactersRow(this, QStringLiteral("Forbidden characters in file names")));
  if (form_ == NameDialogForm::FileManager) {
    setMinimumWidth(twipsToPixels(kShelverNewFolderMinWidthTwips));
    setFixedHeight(twipsToPixels(kShelverNewFolderHeightTwips));
    // The width the file manager's name windows share.
    if (const int kept = Host::current().setting(kNamePromptWidthRole, 0).toInt(); kept > kShelverNewFolderMinWidthTwips)
      resize(twipsToPixels(kept), height());
  }
  if (form_ == NameDialogForm::Finder) {
    Host &h = Host::current();
    const QString fontName = h.setting(QStringLiteral("NewFolder.FontName")).toString().trimmed();
    if (!fontName.isEmpty()) {
      QFont f(fontName);
      if (const int size = h.setting(QStringLiteral("NewFolder.FontSize"), 0).toInt(); size > 0) f.setPointSize(size);
      f.setBold(false);
      Text2->setFont(f);
    }
    setMinimumWidth(twipsToPixels(kFinderNewFolderMinWidth));
    setFixedHeight(twipsToPixels(3300));
    const int kept = h.setting(QStringLiteral("NewFolder.Width"), 0).toInt();
    resize(twipsToPixels(kept > kFinderNewFolderMinWidth ? kept : kFinderNewFolderMinWidth), height());
  }
}

void frmNewDir::resizeEvent(QResizeEvent *event) {
  NameDialog::resizeEvent(event);
  if (form_ == NameDialogForm::FileManager) keepNamePromptWidth(this, kShelverNewFolderMinWidthTwips);
  if (form_ == NameDialogForm::FindFiles) keepNamePromptWidth(this, kFindFilesNewFolderMinWidthTwips);
  if (form_ == NameDialogForm::Finder && isVisible() && width() > twipsToPixels(kFinderNewFolderMinWidth))
    Host::current().setSetting(QStringLiteral("NewFolder.Width"), pixelsToTwips(width()));
}

void frmNewDir::showModal(QWidget *parent, NameDialogForm form) {
  frmNewDir w(parent, form);
  runModal(w);
}

bool frmNewDir::AcceptName() {
  const QString base = Host::current().value(QStringLiteral("NewFolderBase")).toString();
  // The suite's form makes the folder under the trimmed name it hands back,
  // so the path the caller gets names the folder that was made.
  const QString name =
      suiteWording(form_) || form_ == NameDialogForm::FileManager ? Text2->text().trimmed() : Text2->text();
  if (form_ == NameDialogForm::FileInterface && plainName(name) && QFileInfo(QDir(base).filePath(name)).isDir()) {
    // A folder of that name is there already: it is the one meant.
    msgBox(QStringLiteral("This directory already exists and will be used.\r\n\r\n") + name,
           mb::OkOnly | mb::Information);
    return finish(QString(), QStringLiteral("NewFolderPath"), QDir(base).filePath(name));
  }
  // These two forms close after saying so; the folder there is left alone.
  if ((form_ == NameDialogForm::Finder || form_ == NameDialogForm::FileManager) && !name.isEmpty() &&
      QFileInfo(QDir(base).filePath(name)).exists()) {
    QApplication::beep();
    msgBox(kFolderThere + QStringLiteral("\r\n\r\n") + name, mb::OkOnly | mb::Exclamation);
    reject();
    return false;
  }
  // An empty box holds no forbidden character; it wants a name.
  if (form_ == NameDialogForm::FileInterface && name.trimmed().isEmpty())
    return finish(QStringLiteral("Enter a name for the new folder."), QString(), QString());
  QString made, reason;
  QString why = makeFolderIn(base, name, &made, &reason);
  // The refusal names the folder that is there already.
  if (why == kFolderThere) why += QStringLiteral("\r\n\r\n") + name;
  if (!suiteWording(form_) && why.startsWith(QLatin1String("Error creating directory")))
    why = QStringLiteral("Error creating directory:   ") + name + QStringLiteral("\n\r\nError:   ") + reason +
          QStringLiteral("\n\r\nIs this drive access protected ?");
  return finish(why, QStringLiteral("NewFolderPath"), made);
}

frmRenDir::frmRenDir(QWidget *parent, NameDialogForm form)
    : NameDialog(parent, QStringLiteral("Enter new name for directory"), QStringLiteral("Old name : "),
                 QStringLiteral("New name (last section of path) : ")),
      form_(form) {
  cmdAddDate->hide();
  QString folder = Host::current().value(QStringLiteral("RenameFolderPath")).toString();
  while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
  const QString last = folder.mid(folder.lastIndexOf(QLatin1Char('/')) + 1);
  // The file interface, the file manager and the find-files program show
  // the whole old path.
  Text1->setText(form_ == NameDialogForm::FileInterface || form_ == NameDialogForm::FileManager ||
                         form_ == NameDialogForm::FindFiles
                     ? QDir::toNativeSeparators(folder)
                     : last);
  Text1->setReadOnly(true);
  Text2->setText(last);
  Text2->setFocus();
  if (form_ == NameDialogForm::FindFiles) {
    applyNameBoxFont(Text1);
    applyNameBoxFont(Text2);
  }
  const int minimumTwips = renameFolderMinWidth(form_);
  setMinimumWidth(twipsToPixels(minimumTwips));
  if (form_ == NameDialogForm::FileManager) {
    setFixedHeight(twipsToPixels(kFileManagerRenameFolderHeightTwips));
    cmdUnderscoreAndCaps->setText(QStringLiteral("Underscore / Ca&ps"));
    // Here a word begins after a blank only: one joined by "_" keeps its
    // first letter as typed.
    disconnect(cmdUnderscoreAndCaps, &QPushButton::clicked, nullptr, nullptr);
    connect(cmdUnderscoreAndCaps, &QPushButton::clicked, this,
            [this] { Text2->setText(UnderscoreAndCapsName(Text2->text())); });
    static_cast<QVBoxLayout *>(layout())->insertWidget(
        2, forbiddenCharactersRow(this, QStringLiteral("Forbidden characters in file names")));
  }
  // A kept width above its least one is taken.
  if (const int kept = Host::current().setting(kNamePromptWidthRole, 0).toInt(); kept > minimumTwips)
    resize(twipsToPixels(kept), height());
  connect(cmdAccept, &QPushButton::clicked, this, &frmRenDir::AcceptName);
}

void frmRenDir::resizeEvent(QResizeEvent *event) {
  NameDialog::resizeEvent(event);
  keepNamePromptWidth(this, renameFolderMinWidth(form_));
}

void frmRenDir::showModal(QWidget *parent, NameDialogForm form) {
  frmRenDir w(parent, form);
  runModal(w);
}

bool frmRenDir::AcceptName() {
  QString folder = Host::current().value(QStringLiteral("RenameFolderPath")).toString();
  QString renamed;
  QString why = renameFolderTo(folder, Text2->text(), &renamed);
  // The messages of a failed rename name the folder and the name it was to take.
  QString target;
  if (!why.isEmpty()) {
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/'))) folder.chop(1);
    target = QDir::toNativeSeparators(folder.left(folder.lastIndexOf(QLatin1Char('/')) + 1) + Text2->text());
  }
  if (form_ == NameDialogForm::FileInterface && !why.isEmpty()) {
    if (why.startsWith(QLatin1String("A directory with this name"))) {
      msgBox(QStringLiteral("A directory with this name already exists on the current drive.\r\n\r\n") + target,
             mb::OkOnly | mb::Information);
      return false;
    }
    if (why.startsWith(QLatin1String("Error trying to rename directory")))
      why = QStringLiteral("Error trying to rename directory\r\n\r\n") + QDir::toNativeSeparators(folder) +
            QStringLiteral("\r\n\r\nTo \r\n\r\n") + target +
            QStringLiteral("\r\n\r\nIs this drive access-protected ?\r\n\r\n");
  }
  if (form_ == NameDialogForm::FindFiles && !why.isEmpty()) {
    // A taken name leaves the window open for another one; a failed rename
    // closes it with the earlier result.
    if (why.startsWith(QLatin1String("A directory with this name"))) {
      msgBox(why + QStringLiteral("\r\r") + target + QStringLiteral("\r"), mb::OkOnly | mb::Exclamation);
      return false;
    }
    if (why.startsWith(QLatin1String("Error trying to rename directory"))) {
      msgBox(QStringLiteral("Error trying to rename this directory:\r\n\r\n") + QDir::toNativeSeparators(folder) +
                 QStringLiteral("\r\n\r\nTo \r\n\r\n") + target +
                 QStringLiteral("\r\n\r\nIs this drive access-protected ?\r\n\r\n"),
             mb::OkOnly | mb::Critical);
      reject();
      return false;
    }
  }
  if (form_ == NameDialogForm::FileManager && !why.isEmpty()) {
    if (why.startsWith(QLatin1String("A directory with this name"))) {
      QApplication::beep();
      msgBox(QStringLiteral("A directory with this name already exists on the current drive!\r\r") + target +
                 QStringLiteral("\r"),
             mb::OkOnly | mb::Exclamation);
      return false;
    }
    if (why.startsWith(QLatin1String("Error trying to rename directory"))) {
      msgBox(QStringLiteral("Error trying to rename directory\r\n\r\n") + QDir::toNativeSeparators(folder) +
                 QStringLiteral("\r\n\r\nTo \r\n\r\n") + target +
                 QStringLiteral("\r\n\r\nIs this drive access-protected or is another program currently accessing it?\r\n\r\n"),
             mb::OkOnly | mb::Critical);
      // The window closes after a failed rename, its result 0.
      reject();
      return false;
    }
  }
  return finish(why, QStringLiteral("RenamedFolderPath"), renamed);
}

namespace {

std::optional<QString> askFolderWindow(const std::function<void()> &show, const QString &resultName) {
  Host &h = Host::current();
  h.DialogResult = 0;
  show();
  const int result = h.DialogResult;
  h.DialogResult = 0;
  if (result != 1) return std::nullopt;
  return h.value(resultName).toString();
}

}  // namespace

std::optional<QString> askRenameFolder(QWidget *parent, const QString &folder, NameDialogForm form) {
  Host &h = Host::current();
  h.setValue(QStringLiteral("FolderPromptFromTreePicker"), 0);
  h.setValue(QStringLiteral("RenameFolderPath"), folder);
  return askFolderWindow([parent, form] { frmRenDir::showModal(parent, form); }, QStringLiteral("RenamedFolderPath"));
}

std::optional<QString> askNewFolder(QWidget *parent, const QString &base, NameDialogForm form) {
  Host::current().setValue(QStringLiteral("NewFolderBase"), base);
  return askFolderWindow([parent, form] { frmNewDir::showModal(parent, form); }, QStringLiteral("NewFolderPath"));
}

frmDirectoryInfo::frmDirectoryInfo(QWidget *parent, DirectoryInfoForm form) : QDialog(parent) {
  Host &h = Host::current();
  const QString folder = h.value(QStringLiteral("DirectoryInfoFolder")).toString();
  setWindowTitle(QDir::toNativeSeparators(folder));
  auto *bar = new QMenuBar(this);
  auto *layout = new QVBoxLayout(this);
  layout->setMenuBar(bar);
  auto *frame = new QGroupBox(this);
  Text1 = new QPlainTextEdit(frame);
  Text1->setReadOnly(true);
  (new QVBoxLayout(frame))->addWidget(Text1);
  layout->addWidget(frame);
  const QString text = directoryInfoText(folder, h.value(QStringLiteral("DirectoryInfoNames")).toStringList(),
                                         h.value(QStringLiteral("DirectoryInfoPattern")).toString(),
                                         QDateTime::currentDateTime(), form);
  Text1->setPlainText(text);
  if (form == DirectoryInfoForm::FileInterface || form == DirectoryInfoForm::Browser) {
    setObjectName(QStringLiteral("frmDirectoryInfo"));
    setWindowTitle(QStringLiteral("Information on current directory"));
    frame->setTitle(QStringLiteral(" ") + QDir::toNativeSeparators(folder) + QStringLiteral(" "));
    bar->hide();
    auto *ok = new QPushButton(form == DirectoryInfoForm::Browser ? QStringLiteral("&Close") : QStringLiteral("&Ok"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    ok->setFocus();
    setMinimumSize(twipsToPixels(5000), twipsToPixels(4000));
    ApplyWindowStyle(this);
    if (form == DirectoryInfoForm::Browser) {
      resize(minimumSize());
      CentreFormOnScreen(this, nullptr);
    }
    return;
  }
  connect(bar->addAction(QStringLiteral("&Close")), &QAction::triggered, this, &QDialog::reject);
  connect(bar->addAction(QStringLiteral("&Info to clipboard")), &QAction::triggered, this, [text, form] {
    // The text as built, with its CR LF line ends.
    QGuiApplication::clipboard()->setText(text);
    if (form == DirectoryInfoForm::FileDialog)
      TellPasteFromClipboard();
    else
      Host::current().showClipboardViewer();
  });
  connect(bar->addAction(QStringLiteral("E&xplorer")), &QAction::triggered, this, [folder] { ExploreFolder(folder); });
  setMinimumSize(twipsToPixels(5000), twipsToPixels(4000));
  ApplyWindowStyle(this);
}

void frmDirectoryInfo::showModal(QWidget *parent, DirectoryInfoForm form) {
  frmDirectoryInfo w(parent, form);
  runModal(w);
}

frmTimeType::frmTimeType(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmTimeType"));
  setWindowTitle(QStringLiteral("Time Format"));
  auto *layout = new QVBoxLayout(this);
  lstClient = new QListWidget(this);
  lstClient->setObjectName(QStringLiteral("lstClient"));
  lstClient->addItems({QStringLiteral(" 10:08:36 PM"), QStringLiteral(" 10:08 PM"), QStringLiteral(" 22:08:36"),
                       QStringLiteral(" 22:08")});
  layout->addWidget(lstClient);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdAccept->setObjectName(QStringLiteral("cmdAccept"));
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  layout->addLayout(buttons);
  const int chosen = Host::current().value(QStringLiteral("ChosenTimeFormat"), 0).toInt();
  if (chosen >= 0 && chosen < lstClient->count()) lstClient->setCurrentRow(chosen);
  lstClient->installEventFilter(this);
  connect(cmdAccept, &QPushButton::clicked, this, &frmTimeType::Accept);
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  ApplyUserFontToControls(this, 0);
  adjustSize();
  CentreFormOnScreen(this, parent);
}

void frmTimeType::showModal(QWidget *parent) {
  frmTimeType w(parent);
  runModal(w);
}

void frmTimeType::Accept() {
  const int row = lstClient->currentRow();
  if (row < 0) return;
  Host &h = Host::current();
  h.setValue(QStringLiteral("ChosenTimeFormat"), row);
  h.setSetting(QStringLiteral("TimeFormat"), row);
  h.DialogResult = 1;
  accept();
}

bool frmTimeType::eventFilter(QObject *watched, QEvent *event) {
  if (watched == lstClient && event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent *>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      Accept();
      return true;
    }
    if (key == Qt::Key_Escape) {
      reject();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace vh
