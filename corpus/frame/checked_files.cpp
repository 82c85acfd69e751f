#include "corpus/frame/checked_files.h"
#include "corpus/frame/window_keys.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/datasets/dataset.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/positional_settings.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_messages.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/view_helpers.h"

namespace vh::corpus {

namespace {
const QString kCheckCrLf = QStringLiteral("\r\n");
constexpr int kSelectionFileMode = 68;
}  // namespace

QString nameForMatch(const QString &text, const QString &defaultExtension) {
  QString t = text.trimmed();
  // Only a name that ends in the extension loses it: "txtfile.rtf" keeps
  // its "txt".
  if (!defaultExtension.isEmpty() && t.endsWith(defaultExtension)) {
    t.chop(defaultExtension.size());
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
  }
  return t.trimmed();
}

bool matchesNamePattern(const QString &text, const QString &pattern) {
  const qsizetype star = pattern.indexOf(QLatin1Char('*'));
  if (star >= 0) {
    const qsizetype bare = pattern.size() - 1;
    if (star == 0) return text.size() > bare && text.endsWith(pattern.mid(1));
    if (pattern.endsWith(QLatin1Char('*'))) return text.size() > bare && text.startsWith(pattern.left(bare));
    const QString prefix = pattern.left(star), suffix = pattern.mid(star + 1);
    return !prefix.isEmpty() && !suffix.isEmpty() && text.size() > prefix.size() + suffix.size() &&
           text.startsWith(prefix) && text.endsWith(suffix);
  }
  const qsizetype mark = pattern.indexOf(QLatin1Char('?'));
  if (mark >= 0) {
    if (mark == 0) {
      qsizetype s = 0;
      while (s < pattern.size() && pattern[s] == QLatin1Char('?')) ++s;
      return text.mid(s).contains(pattern.mid(s));
    }
    if (pattern.endsWith(QLatin1Char('?'))) {
      qsizetype s = pattern.size();
      while (s > 0 && pattern[s - 1] == QLatin1Char('?')) --s;
      return text.left(s).contains(pattern.left(s));
    }
    const QString prefix = pattern.left(mark);
    qsizetype n = 0;
    while (mark + n < pattern.size() && pattern[mark + n] == QLatin1Char('?')) ++n;
    const QString suffix = pattern.mid(mark + n);
    return !prefix.isEmpty() && !suffix.isEmpty() && text.size() == prefix.size() + n + suffix.size() &&
           text.startsWith(prefix) && text.mid(prefix.size() + n) == suffix;
  }
  return text.contains(pattern);
}

void applyHeadingCheck(QList<bool> &checks, const QList<bool> &isHeading, int entry) {
  if (entry < 0 || entry >= checks.size() || entry + 1 >= isHeading.size()) return;
  if (!isHeading.value(entry) || isHeading.value(entry + 1)) return;
  checks[entry] = false;
  for (int i = entry + 1; i < checks.size() && !isHeading.value(i); ++i) checks[i] = !checks[i];
}

QByteArray selectionFileBytes(const QList<bool> &checks) {
  QByteArray out;
  out.reserve(checks.size() * 3);
  for (bool c : checks) out += c ? "x\r\n" : "-\r\n";
  return out;
}

bool applySelectionFile(const QByteArray &bytes, const QString &commentIndicator, QList<bool> &checks) {
  // An editor may have saved the file as UTF-16 or UTF-32, with a mark,
  // or as UTF-8 behind one; its lines are the same "x" and "-".
  QByteArray wide;
  const WideFileForm form = wideFileAsUtf8(bytes, &wide);
  if (form == WideFileForm::Undecodable) return false;
  QByteArrayView text = form == WideFileForm::Converted ? QByteArrayView(wide) : QByteArrayView(bytes);
  if (text.startsWith("\xEF\xBB\xBF")) text = text.sliced(3);
  // A zero byte left makes it some other kind of file, whose lines would
  // set checks at random.
  if (text.contains('\0')) return false;
  qsizetype entry = 0;
  forEachListLine(text, [&](QByteArrayView raw) {
    if (raw.isEmpty()) return true;
    const QString line = decodeFileLine(raw);
    if (!commentIndicator.isEmpty() && line.startsWith(commentIndicator)) return true;
    if (entry >= checks.size()) return false;
    if (line == QLatin1String("x"))
      checks[entry] = true;
    else if (line == QLatin1String("-"))
      checks[entry] = false;
    ++entry;
    return true;
  });
  return true;
}

// --- frmCheckFileMatch ---------------------------------------------------------------

frmCheckFileMatch::frmCheckFileMatch(CorpusSettings &settings, QWidget *parent) : QDialog(parent), settings_(settings) {
  setObjectName(QStringLiteral("frmCheckFileMatch"));
  setWindowTitle(QStringLiteral("Check files by name match"));
  auto *outer = new QVBoxLayout(this);
  auto *frame = new QGroupBox(QStringLiteral(" Enter part of file name for match in files of tree "), this);
  auto *inner = new QVBoxLayout(frame);
  txtNameMatch = new QLineEdit(settings.text(checkline::NameMatch), frame);
  inner->addWidget(txtNameMatch);
  inner->addWidget(new QLabel(QStringLiteral("Wild cards are allowed, e.g. Eng??sh, Ir*nd"), frame));
  chkAdditive = new QCheckBox(QStringLiteral("Additive match (previously checks are left)"), frame);
  chkAdditive->setChecked(settings.number(checkline::AdditiveMatch) == 1);
  chkDeselect = new QCheckBox(QStringLiteral("Deselect files without finds"), frame);
  chkDeselect->setChecked(settings.number(checkline::DeselectNoFinds) == 1);
  inner->addWidget(chkAdditive);
  inner->addWidget(chkDeselect);
  inner->addWidget(new QLabel(QStringLiteral("Default extension for files (used automatically)"), frame));
  txtDefaultExtension = new QLineEdit(settings.text(checkline::DefaultExtension), frame);
  inner->addWidget(txtDefaultExtension);
  outer->addWidget(frame);
  auto *buttons = new QHBoxLayout;
  cmdAccept = new QPushButton(QStringLiteral("&Accept"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  buttons->addStretch();
  buttons->addWidget(cmdAccept);
  buttons->addWidget(cmdCancel);
  outer->addLayout(buttons);
  cmdAccept->setDefault(true);
  connect(txtNameMatch, &QLineEdit::returnPressed, this, [this] { cmdAccept->click(); });
  connect(cmdAccept, &QPushButton::clicked, this, [this] {
    accepted = true;
    accept();
  });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  // Closing by any way keeps what the boxes hold.
  connect(this, &QDialog::finished, this, [this] { storeBack(); });
  SharedWindowKeys::install(this);
}

void frmCheckFileMatch::storeBack() {
  settings_.set(checkline::NameMatch, txtNameMatch->text());
  settings_.set(checkline::AdditiveMatch, chkAdditive->isChecked() ? 1 : 0);
  settings_.set(checkline::DeselectNoFinds, chkDeselect->isChecked() ? 1 : 0);
  settings_.set(checkline::DefaultExtension, txtDefaultExtension->text());
}

bool frmCheckFileMatch::ask(CorpusSettings &settings, QWidget *parent) {
  frmCheckFileMatch w(settings, parent);
  runModal(w);
  w.storeBack();
  return w.accepted;
}

// --- frmFileSubsection -------------------------------------------------------------------

frmFileSubsection::frmFileSubsection(CorpusSettings &settings, QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmFileSubsection"));
  setWindowTitle(QStringLiteral("Subsection of file names"));
  auto *outer = new QVBoxLayout(this);
  chkUseSection = new QCheckBox(QStringLiteral("Check subsection of file name before search"), this);
  chkUseSection->setChecked(settings.number(checkline::UseFileNameSection) == 1);
  outer->addWidget(chkUseSection);
  outer->addWidget(new QLabel(QStringLiteral("Enter section of file name to be matched"), this));
  const QString section = settings.text(checkline::FileNameSection);
  // "---" only shows that there is none; the setting keeps its empty value.
  txtSection = new QLineEdit(section.isEmpty() ? QStringLiteral("---") : section, this);
  outer->addWidget(txtSection);
  outer->addWidget(new QLabel(QStringLiteral("for a file to be eligible for searching"), this));
  cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
  outer->addWidget(cmdOk, 0, Qt::AlignRight);
  connect(chkUseSection, &QCheckBox::clicked, this,
          [&settings](bool on) { settings.set(checkline::UseFileNameSection, on ? 1 : 0); });
  connect(txtSection, &QLineEdit::textEdited, this,
          [&settings](const QString &t) { settings.set(checkline::FileNameSection, t); });
  connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);
  SharedWindowKeys::install(this);
}

void frmFileSubsection::showModal(CorpusSettings &settings, QWidget *parent) {
  frmFileSubsection w(settings, parent);
  runModal(w);
}

// --- The commands ------------------------------------------------------------------------

namespace {

// The checks of the main window's list while it is in list display, and
// the bulk changes that must not run the heading rule.
class CheckedFiles : public QObject {
 public:
  explicit CheckedFiles(CorpusMainWindow &w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("checkedFiles"));
    connect(w.fileList(), &QListWidget::itemChanged, this, &CheckedFiles::itemChanged);
  }

  bool listShown() const {
    if (w_.FileDisplayMode != 0) return true;
    showListOnlyMessage();
    return false;
  }

  QList<bool> checks() const {
    QList<bool> out;
    QListWidget *list = w_.fileList();
    for (int i = 0; i < list->count(); ++i) out << (list->item(i)->checkState() == Qt::Checked);
    return out;
  }

  void setChecks(const QList<bool> &c) {
    QListWidget *list = w_.fileList();
    bulk_ = true;
    list->setUpdatesEnabled(false);
    for (int i = 0; i < list->count() && i < c.size(); ++i)
      list->item(i)->setCheckState(c[i] ? Qt::Checked : Qt::Unchecked);
    list->setUpdatesEnabled(true);
    bulk_ = false;
  }

  void selectFirst() {
    if (w_.fileList()->count() > 0) w_.fileList()->setCurrentRow(0);
  }

  void checkAll() {
    if (!listShown()) return;
    setChecks(QList<bool>(w_.fileList()->count(), true));
    selectFirst();
  }

  void removeChecks() {
    if (!listShown()) return;
    const qsizetype n = checks().count(true);
    if (msgBox(QStringLiteral("Remove check marks from ") + countText(n) + QStringLiteral(" files ?") + kCheckCrLf,
               mb::YesNo | mb::Question | mb::DefaultButton2, QString(), &w_) != mb::Yes)
      return;
    setChecks(QList<bool>(w_.fileList()->count(), false));
  }

  void countChecked() {
    if (!listShown()) return;
    const QList<bool> c = checks();
    msgBox(QStringLiteral("Checked files ") + countText(c.count(true)) + QStringLiteral(" of ") + countText(c.size()) +
               kCheckCrLf,
           mb::Information, QString(), &w_);
  }

  void checkByNameMatch() {
    if (!listShown()) return;
    if (!frmCheckFileMatch::ask(w_.settings, &w_)) return;
    const QString pattern = w_.settings.text(checkline::NameMatch);
    const QString extension = w_.settings.text(checkline::DefaultExtension);
    QList<bool> c = checks();
    if (w_.settings.number(checkline::AdditiveMatch) != 1) c.fill(false);
    QListWidget *list = w_.fileList();
    for (int i = 0; i < list->count(); ++i)
      if (matchesNamePattern(nameForMatch(list->item(i)->text(), extension), pattern)) c[i] = true;
    setChecks(c);
    selectFirst();
  }

  void storeSelection() {
    if (!listShown()) return;
    if (w_.fileList()->count() == 0) {
      msgBox(QStringLiteral("List of files empty."), mb::Information, QString(), &w_);
      return;
    }
    FileDialogAsk ask;
    ask.title = QStringLiteral("Save selections in list display to disk");
    ask.filter = QStringLiteral("List of selections (*.sel)|*.sel|All files (*.*)|*.*");
    ask.proposedName = w_.settings.text(checkline::SelectionFile);
    ask.saving = true;
    const QStringList chosen = askStandardFileDialog(ask);
    if (chosen.isEmpty() || chosen.first().isEmpty()) return;
    QString error;
    if (!writeWholeFile(chosen.first(), selectionFileBytes(checks()), &error)) {
      reportSaveDeleteFailure(chosen.first(), false, error);
      return;
    }
    w_.settings.set(checkline::SelectionFile, chosen.first());
    selectFirst();
  }

  void getSelection() {
    if (!listShown()) return;
    w_.fileDialog.FileDialogMode = kSelectionFileMode;
    w_.fileDialog.FileDialogSaving = 0;
    runFileDialogRequest(w_.fileDialog, w_.settings, &w_);
    if (w_.fileDialog.DialogResult != 1 || w_.fileDialog.ChosenFiles.isEmpty()) return;
    const QString path = w_.fileDialog.ChosenFiles.first();
    w_.settings.set(checkline::SelectionFile, path);
    // Only a plain file is read: a pipe would hold the window until
    // something writes into it, and a device such as /dev/zero never ends.
    QByteArray bytes;
    QString error;
    if (readListFileBytes(path, &bytes, &error) != ListFileStatus::Ok) {
      showCannotOpenFile(path, int(QFileDevice::OpenError),
                         error.isEmpty() ? QStringLiteral("The file does not exist.") : error);
      return;
    }
    QList<bool> c = checks();
    if (!applySelectionFile(bytes, w_.settings.text(line::CommentIndicator), c)) {
      showCannotOpenFile(path, int(QFileDevice::ReadError),
                         QStringLiteral("The file is not a list of selections: its lines cannot be read."));
      return;
    }
    setChecks(c);
    selectFirst();
  }

  void itemChanged(QListWidgetItem *item) {
    if (bulk_ || inItemCheck_ || w_.DirectLoadMode || searchInProgress()) return;
    inItemCheck_ = true;
    QListWidget *list = w_.fileList();
    QList<bool> headings;
    for (int i = 0; i < list->count(); ++i) {
      const int node = i + 1;
      headings << (w_.NodeTable_.valid(node) &&
                   w_.NodeTable_.at(node).FileName.contains(QLatin1String(kPlaceholderName), Qt::CaseInsensitive));
    }
    QList<bool> c = checks();
    const QList<bool> before = c;
    applyHeadingCheck(c, headings, list->row(item));
    if (c != before) setChecks(c);
    inItemCheck_ = false;
  }

 private:
  CorpusMainWindow &w_;
  bool bulk_ = false, inItemCheck_ = false;
};

}  // namespace

void installCheckedFiles(CorpusMainWindow &window) {
  auto *c = new CheckedFiles(window);
  QPointer<CheckedFiles> guard(c);
  const auto provide = [&](const char *id, void (CheckedFiles::*f)()) {
    CorpusCommands::shared().provide(QString::fromLatin1(id), [guard, f] {
      if (guard) (guard.data()->*f)();
    });
  };
  provide("CheckAllFiles", &CheckedFiles::checkAll);
  provide("RemoveChecks", &CheckedFiles::removeChecks);
  provide("CountChecked", &CheckedFiles::countChecked);
  provide("CheckByNameMatch", &CheckedFiles::checkByNameMatch);
  provide("StoreSelection", &CheckedFiles::storeSelection);
  provide("GetSelection", &CheckedFiles::getSelection);
  QPointer<CorpusMainWindow> w(&window);
  CorpusCommands::shared().provide(QStringLiteral("FileSubsection"), [w] {
    if (w) frmFileSubsection::showModal(w->settings, w);
  });
}

}  // namespace vh::corpus
