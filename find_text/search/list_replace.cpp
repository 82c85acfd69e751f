#include "find_text/search/list_replace.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "common/core/folder_walk.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "find_text/search/search_text.h"
#include "find_text/search/section_replacement.h"

#include <sys/stat.h>

namespace vh::seeker {

bool readStringList(const QString &path, QStringList *items, QString *error) {
  ListFileOptions options;
  options.skipComments = true;
  options.dropEmptyLines = true;
  const ListFileContents contents = readListFile(path, options);
  if (!contents.ok()) {
    if (error) *error = contents.error;
    return false;
  }
  *items = contents.lines;
  return true;
}

QList<ReplacePair> chosenPairs(const QStringList &findItems, const QStringList &replaceItems,
                               const QList<int> &chosen, bool combined) {
  QList<int> rows = chosen;
  std::sort(rows.begin(), rows.end());
  QList<ReplacePair> pairs;
  for (const int row : rows) {
    if (row < 0 || row >= findItems.size()) continue;
    const QString &item = findItems[row];
    if (combined) {
      const qsizetype tab = item.indexOf(QLatin1Char('\t'));
      if (tab < 0) {
        pairs << ReplacePair{item, QString()};
      } else {
        QString rest = item.mid(tab + 1);
        rest.remove(QLatin1Char('\t'));
        pairs << ReplacePair{item.left(tab), rest};
      }
    } else {
      pairs << ReplacePair{item, row < replaceItems.size() ? replaceItems[row] : QString()};
    }
  }
  return pairs;
}

bool isWholeWordAt(const QString &text, qsizetype at, qsizetype length, const QString &delimiters) {
  auto delimiter = [&](QChar c) {
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\f') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r') || delimiters.contains(c);
  };
  if (at > 0 && !delimiter(text[at - 1])) return false;
  const qsizetype after = at + length;
  return after >= text.size() || delimiter(text[after]);
}

namespace {

// An altered file is written even where it is read-only, its attributes
// set to normal first; a file left unsaved gets its mode back.
std::optional<QFileDevice::Permissions> writableForSave(const QString &path) {
  if (QFileInfo(path).isWritable()) return std::nullopt;
  const QFileDevice::Permissions mode = QFile::permissions(path);
  if (!QFile::setPermissions(path, mode | QFileDevice::WriteOwner)) return std::nullopt;
  return mode;
}

void restoreModeOfUnsaved(const QString &path, const std::optional<QFileDevice::Permissions> &mode) {
  if (mode) QFile::setPermissions(path, *mode);
}

QString canonical(const QString &path) {
  const QString c = QFileInfo(path).canonicalFilePath();
  return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

}  // namespace

ListReplaceOutcome runListReplace(const ListReplaceOptions &options, const QList<ReplacePair> &pairs,
                                  ListReplaceQuestions &questions, const std::atomic<bool> *stop) {
  ListReplaceOutcome out;
  out.pairs = pairs.size();
  QStringList skipped;
  for (const QString &f : options.listFiles)
    if (!f.isEmpty()) skipped << canonical(f);

  // The folders in the order of their paths, each with its files.
  QList<WalkedFolder> folders;
  FolderWalkOptions walk;
  walk.templates = options.templates;
  walk.stop = stop;
  walkFolderTree(options.startFolder, walk, [&](WalkedFolder &folder) {
    questions.collecting(folder.path);
    folders << std::move(folder);
    return true;
  });
  // The walk itself ends at the next folder once a stop is asked for; one
  // asked for while the last folder was told of is seen here.
  if (stop && stop->load()) {
    out.terminated = true;
    return out;
  }
  std::sort(folders.begin(), folders.end(),
            [](const WalkedFolder &a, const WalkedFolder &b) { return folderListLess(a.path, b.path); });

  ReplaceOptions replace;
  replace.sensitivity = options.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  replace.ownLineEnds = true;
  if (options.wholeWord) {
    const QString delimiters = options.wordDelimiters;
    replace.accept = [delimiters](const QString &text, qsizetype at, qsizetype length) {
      return isWholeWordAt(text, at, length, delimiters);
    };
  }

  // Saved files wait in a batch for the disk together; each is counted
  // saved only once its batch has put it in place.
  WholeFileBatch batch;
  struct Pending {
    QString saved, path;
    int replacements;
    dev_t device;
    ino_t inode;
    std::optional<QFileDevice::Permissions> oldMode;
  };
  std::vector<Pending> pending;
  // Where the user answers for each find, each file is on the disk before
  // the next question, as the user paces the run anyway.
  const qsizetype batchFiles = options.autoReplace ? 64 : 1;
  auto commitPending = [&] {
    const QStringList problems = batch.commit();
    Q_ASSERT(problems.size() == qsizetype(pending.size()));
    for (size_t i = 0; i < pending.size(); ++i) {
      // A file the batch gave no word of is not known to be on the disk.
      const QString problem = qsizetype(i) < problems.size()
                                  ? problems[qsizetype(i)]
                                  : QStringLiteral("its save was not confirmed");
      if (problem.isEmpty()) {
        out.saved << pending[i].saved;
        out.replacements += pending[i].replacements;
      } else {
        restoreModeOfUnsaved(pending[i].path, pending[i].oldMode);
        out.notSaved << pending[i].path + QStringLiteral("   (") + problem + QLatin1Char(')');
      }
    }
    pending.clear();
  };
  auto awaitsCommit = [&](const struct stat &st) {
    return std::any_of(pending.begin(), pending.end(),
                       [&](const Pending &p) { return p.device == st.st_dev && p.inode == st.st_ino; });
  };

  for (const WalkedFolder &folder : folders) {
    const QString prefix = folder.path.endsWith(QLatin1Char('/')) ? folder.path : folder.path + QLatin1Char('/');
    for (const WalkedFile &file : folder.files) {
      if (stop && stop->load()) {
        commitPending();
        return out;
      }
      const QString path = prefix + file.name;
      if (!skipped.isEmpty() && skipped.contains(canonical(path))) continue;
      ++out.filesExamined;
      // A file reached again by another name (a link) is read as the
      // batch leaves it.
      struct stat st {};
      const bool known = ::stat(QFile::encodeName(path).constData(), &st) == 0;
      if (known && awaitsCommit(st)) commitPending();
      TextFileEdit edit;
      if (!edit.load(path)) {
        out.unreadable << path + QStringLiteral("   (") + edit.problem() + QLatin1Char(')');
        continue;
      }
      questions.currentFile(path, edit.controlText());
      for (const ReplacePair &pair : pairs) {
        if (pair.find.isEmpty()) continue;
        bool cancelled = false;
        SectionConfirmation confirm;
        if (!options.autoReplace) {
          confirm = [&](const QString &text, qint64 at, qint64 length) {
            questions.showFind(text, at, length);
            const int answer = questions.confirm(path, pair, at, length);
            if (answer == listanswer::Cancel) {
              cancelled = true;
              return 1;  // the replacements of this pair so far stay
            }
            return answer == listanswer::No ? 2 : 0;
          };
        }
        edit.replace(controlTextOfPlain(pair.find), pair.replace, confirm, replace);
        if ((cancelled || (stop && stop->load())) && questions.terminate()) {
          // The file in hand is not written; those before it are.
          commitPending();
          out.terminated = true;
          return out;
        }
      }
      if (edit.replacements() == 0) continue;
      if (!options.autoSave && !options.autoReplace && !questions.saveFile(path)) continue;
      const QString saved = file.name + QStringLiteral("  |  ") + folder.path;
      // A rich text is saved at once, so the files before it come first.
      if (edit.isRich()) commitPending();
      // The waiting files' temporaries may be what fills the disk: with
      // them put in place, the file is tried once more alone, as a
      // one-at-a-time save would have had it.
      bool batched = false, alone = edit.isRich();
      const std::optional<QFileDevice::Permissions> oldMode = writableForSave(path);
      if (!alone) {
        batched = edit.save(batch);
        alone = !batched && !pending.empty();
        if (alone) commitPending();
      }
      if (batched) {
        pending.push_back(
            {saved, path, edit.replacements(), known ? st.st_dev : dev_t(0), known ? st.st_ino : ino_t(0), oldMode});
        if (batch.size() >= batchFiles) commitPending();
      } else if (alone && edit.save()) {
        out.saved << saved;
        out.replacements += edit.replacements();
      } else {
        commitPending();
        restoreModeOfUnsaved(path, oldMode);
        out.notSaved << path + QStringLiteral("   (") + edit.problem() + QLatin1Char(')');
      }
    }
    commitPending();
    questions.progress(out.replacements);
  }
  return out;
}

QString listReplaceResultText(const ListReplaceOutcome &outcome) {
  return QString::number(outcome.replacements) + QStringLiteral(" replacements made for ") +
         QString::number(outcome.pairs) + QStringLiteral(" strings in ") + QString::number(outcome.saved.size()) +
         QStringLiteral(" files of ") + QString::number(outcome.filesExamined) + QStringLiteral(" examined.");
}

}  // namespace vh::seeker
