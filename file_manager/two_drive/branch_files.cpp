#include "file_manager/two_drive/branch_files.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <sys/stat.h>

#include "common/core/folder_walk.h"
#include "common/platform/system/drives.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/vb_format.h"

namespace vh::shelver {

namespace {
QString withSlash(const QString &folder) {
  return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}
QString grouped(qint64 n) {
  const QString s = formatNumber(double(n), QStringLiteral("###,###"));
  return s.isEmpty() ? QStringLiteral("0") : s;
}
}  // namespace

QString branchFileType(const QString &name) {
  const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
  return (dot < 0 ? name : name.mid(dot + 1)).toUpper();
}

BranchRow branchRowOfLine(const QString &text) {
  // A list made on Windows names its files X:\folder\name; a native path
  // (from "/") is taken as it stands, backslashes in its names and all.
  const QString line =
      !text.startsWith(QLatin1Char('/')) && isWindowsFormPath(text) ? nativeListPath(text) : text;
  BranchRow row;
  const qsizetype slash = line.lastIndexOf(QLatin1Char('/'));
  row.name = line.mid(slash + 1);
  row.folder = line.left(slash + 1);
  return row;
}

QString BranchRow::type() const { return branchFileType(name); }

void BranchRow::readDetails() const {
  if (read_) return;
  read_ = true;
  struct stat st {};
  if (::stat(QFile::encodeName(path()).constData(), &st) == 0 && S_ISREG(st.st_mode)) {
    size_ = qint64(st.st_size);
    modifiedSeconds_ = qint64(st.st_mtim.tv_sec);
  }
}

qint64 BranchRow::size() const {
  readDetails();
  return size_;
}

QDateTime BranchRow::modified() const {
  readDetails();
  return size_ < 0 ? QDateTime() : QDateTime::fromSecsSinceEpoch(modifiedSeconds_);
}

QString branchDateText(const QDateTime &t) {
  return t.isValid() ? t.toString(QStringLiteral("yyyy/MM/dd hh:mm")) : QString();
}

QStringList branchTemplates() {
  return {QStringLiteral("*.*"),
          QStringLiteral("*.rtf;*.doc;*.docx"),
          QStringLiteral("*.pdf"),
          QStringLiteral("*.txt;*.asc;*.lst"),
          QStringLiteral("*.htm;*.html;*.xhtml"),
          QStringLiteral("*.jpg;*.jpeg;*.gif;*.bmp;*.png;*.ico"),
          QStringLiteral("*.wav;*mp3"),
          QStringLiteral("*.flv;*.mpg;*.mpeg;*.mp4;*.wmv"),
          QStringLiteral("*.dbf"),
          QStringLiteral("*.xls;*.xlsx"),
          QStringLiteral("*.ppt;*.pps;*.pptx")};
}

BranchScanResult scanBranch(const QString &top, const QString &templates, const std::function<bool()> &keepGoing,
                            const std::function<void(QList<BranchRow> &&)> &add) {
  BranchScanResult result;
  FolderWalkOptions o;
  o.templates = templates.trimmed().isEmpty() ? QStringLiteral("*.*") : templates;
  o.includeHidden = true;
  // A branch of a drive's root holds the files of drives: the kernel's
  // views of itself mounted below it (processes, devices) hold none.
  o.leaveOutKernelFolders = true;
  // In the order the file system lists them, as a directory enumerator
  // hands them over.
  o.unordered = true;
  o.enterFolder = [&](const QString &) { return !keepGoing || keepGoing(); };
  const FolderWalkResult walked = walkFolderTree(top, o, [&](WalkedFolder &folder) {
    ++result.folders;
    const QString path = withSlash(folder.path);
    // The folder's names are moved into its rows, made in place.
    QList<BranchRow> rows;
    rows.reserve(folder.files.size());
    bool goOn = true;
    for (WalkedFile &f : folder.files) {
      if (keepGoing && !keepGoing()) {
        goOn = false;
        break;
      }
      BranchRow &row = rows.emplace_back();
      row.name = std::move(f.name);
      row.folder = path;
      row.listedInode = f.listedInode;
    }
    result.files += rows.size();
    if (!rows.isEmpty()) add(std::move(rows));
    return goOn && (!keepGoing || keepGoing());
  });
  result.unreadableFolders = walked.unreadableFolders;
  result.unreadableNames = walked.unreadableNames;
  result.stopped = walked.stopped || (keepGoing && !keepGoing());
  return result;
}

BranchScanResult runBranchScan(const BranchWalk &walk, int turnMs, const std::function<void(QList<BranchRow> &&)> &show,
                               const std::function<bool()> &turn) {
  // The calling thread is woken for every few thousand rows: it takes them
  // while the walk goes on, so that little is left to take when the walk is
  // back, and it is woken seldom enough to leave the walk its processor.
  constexpr qsizetype kWakeRows = 4096;
  std::mutex lock;
  std::condition_variable found;
  // The rows the walk found since they were last taken, a list a folder:
  // the walk adds a folder's list under the lock without moving a row, the
  // calling thread takes them all in one swap.
  QList<QList<BranchRow>> pending;
  qsizetype pendingRows = 0;
  bool finished = false;
  std::atomic<bool> stop{false};
  BranchScanResult result;
  std::thread walker([&] {
    result = walk([&] { return !stop.load(std::memory_order_relaxed); },
                  [&](QList<BranchRow> &&rows) {
                    bool wake = false;
                    {
                      const std::lock_guard<std::mutex> hold(lock);
                      wake = pendingRows < kWakeRows && pendingRows + rows.size() >= kWakeRows;
                      pendingRows += rows.size();
                      pending.push_back(std::move(rows));
                    }
                    if (wake) found.notify_one();
                  });
    {
      const std::lock_guard<std::mutex> hold(lock);
      finished = true;
    }
    found.notify_one();
  });
  // Whatever `show` or `turn` throws, the walk is stopped and waited for
  // before its rows and flags go.
  struct Joined {
    std::thread &walker;
    std::atomic<bool> &stop;
    ~Joined() {
      if (!walker.joinable()) return;
      stop = true;
      walker.join();
    }
  } joined{walker, stop};
  const auto handOver = [&] {
    QList<QList<BranchRow>> parts;
    {
      const std::lock_guard<std::mutex> hold(lock);
      parts.swap(pending);
      pendingRows = 0;
    }
    if (parts.isEmpty()) return;
    if (parts.size() == 1) return show(std::move(parts.front()));
    qsizetype total = 0;
    for (const QList<BranchRow> &part : std::as_const(parts)) total += part.size();
    QList<BranchRow> rows;
    rows.reserve(total);
    for (QList<BranchRow> &part : parts) rows.append(std::move(part));
    show(std::move(rows));
  };
  using Clock = std::chrono::steady_clock;
  auto nextTurn = Clock::now() + std::chrono::milliseconds(turnMs);
  bool turning = true;
  for (;;) {
    {
      std::unique_lock<std::mutex> hold(lock);
      found.wait_until(hold, nextTurn, [&] { return finished || pendingRows >= kWakeRows; });
      if (finished) break;
    }
    handOver();
    if (Clock::now() < nextTurn) continue;
    nextTurn = Clock::now() + std::chrono::milliseconds(turnMs);
    if (turning && !turn()) {
      stop = true;
      turning = false;
    }
  }
  walker.join();
  handOver();
  return result;
}

quint64 ListedFileCheck::inodeNow(const QString &folder, const QString &name) { return listing_.inodeOf(folder, name); }

ListedFileCheck::State ListedFileCheck::state(const BranchRow &row) {
  const quint64 now = inodeNow(row.folder, row.name);
  if (now == 0) return Gone;
  // A row whose file could not be told when it was listed is taken as it is.
  return row.listedInode == 0 || row.listedInode == now ? Same : Replaced;
}

void noteListedInodes(QList<BranchRow> &rows) {
  ListedFileCheck check;
  for (BranchRow &row : rows) row.listedInode = check.inodeNow(row.folder, row.name);
}

QString replacedSinceListedText() {
  return QStringLiteral("another file has taken its name since it was listed (scan the branch again to work on it)");
}

BranchListContents parseBranchList(const QByteArray &bytes) {
  BranchListContents c;
  ListFileOptions o;
  o.skipComments = true;
  o.dropEmptyLines = true;
  for (const QString &line : splitListLines(bytes, o))
    if (!line.isEmpty()) c.paths << line;
  return c;
}

QString branchListProblem(const QStringList &paths) {
  for (const QString &p : paths)
    if (p.contains(QLatin1Char('\r')) || p.contains(QLatin1Char('\n')))
      return QStringLiteral("This file name holds a line break and cannot stand in a list:\r\n\r\n") + p;
  return QString();
}

QString branchSummaryText(qint64 files, qint64 folders) {
  QString text = QStringLiteral(" Files: ") + grouped(files);
  if (folders >= 0) text += QStringLiteral(" in ") + grouped(folders) + QStringLiteral(" folders");
  return text;
}

QVariant BranchFilesModel::data(const QModelIndex &index, int role) const {
  if (!index.isValid() || index.row() >= rows_.size()) return {};
  const BranchRow &r = rows_.at(index.row());
  if (role == Qt::CheckStateRole && index.column() == 0) return r.checked ? Qt::Checked : Qt::Unchecked;
  if (role != Qt::DisplayRole) return {};
  if (r.mark != BranchRow::Mark::None) {
    // Deleted: "-", "- - -", "- -", "- - -" ...; moved: "- -" in the type
    // column instead of the path column.
    const bool deleted = r.mark == BranchRow::Mark::Deleted;
    switch (index.column()) {
      case 0: return QStringLiteral("-");
      case 2: return deleted ? QStringLiteral("- -") : QStringLiteral("- - -");
      case 3: return deleted ? QStringLiteral("- - -") : QStringLiteral("- -");
      default: return QStringLiteral("- - -");
    }
  }
  switch (index.column()) {
    case 0: return QString::number(index.row() + 1);
    case 1: return r.name;
    case 2: return r.folder;
    case 3: return r.type();
    case 4: return r.size() < 0 ? QVariant() : QVariant(r.size());
    case 5: return branchDateText(r.modified());
  }
  return {};
}

bool BranchFilesModel::setData(const QModelIndex &index, const QVariant &value, int role) {
  if (!index.isValid() || index.column() != 0 || role != Qt::CheckStateRole) return false;
  rows_[index.row()].checked = value.toInt() == Qt::Checked;
  Q_EMIT dataChanged(index, index, {Qt::CheckStateRole});
  return true;
}

QVariant BranchFilesModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  static const char *titles[] = {"No.", "File name", "File path", "Type", "Size", "Date"};
  return section >= 0 && section < 6 ? QString::fromLatin1(titles[section]) : QVariant();
}

Qt::ItemFlags BranchFilesModel::flags(const QModelIndex &index) const {
  // The check box is shown, but toggled by the window (a click in the
  // column, Space, Ctrl+K), not by the grid's own editing.
  Q_UNUSED(index);
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void BranchFilesModel::clear() {
  beginResetModel();
  rows_.clear();
  endResetModel();
}

void BranchFilesModel::append(QList<BranchRow> &&rows) {
  if (rows.isEmpty()) return;
  beginInsertRows({}, int(rows_.size()), int(rows_.size() + rows.size() - 1));
  if (rows_.isEmpty())
    rows_.swap(rows);
  else
    rows_.append(std::move(rows));
  endInsertRows();
}

void BranchFilesModel::setChecked(int row, bool checked) {
  if (row < 0 || row >= rows_.size()) return;
  rows_[row].checked = checked;
  Q_EMIT dataChanged(index(row, 0), index(row, 0), {Qt::CheckStateRole});
}

void BranchFilesModel::setAllChecked(bool checked) {
  if (rows_.isEmpty()) return;
  for (BranchRow &r : rows_) r.checked = checked;
  Q_EMIT dataChanged(index(0, 0), index(int(rows_.size()) - 1, 0), {Qt::CheckStateRole});
}

void BranchFilesModel::setMark(int row, BranchRow::Mark mark) {
  if (row < 0 || row >= rows_.size()) return;
  rows_[row].mark = mark;
  Q_EMIT dataChanged(index(row, 0), index(row, 5));
}

void BranchFilesModel::setName(int row, const QString &name) {
  if (row < 0 || row >= rows_.size()) return;
  BranchRow renamed;
  renamed.name = name;
  renamed.folder = rows_[row].folder;
  renamed.checked = rows_[row].checked;
  // Renamed, it is still the file listed.
  renamed.listedInode = rows_[row].listedInode;
  rows_[row] = renamed;  // its size and time are read again
  Q_EMIT dataChanged(index(row, 0), index(row, 5));
}

int BranchFilesModel::checkedCount() const {
  int n = 0;
  for (const BranchRow &r : rows_) n += r.checked ? 1 : 0;
  return n;
}

}  // namespace vh::shelver
