#include "corpus/file_interface/custom_function.h"
#include "common/text_windows/special_codes_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSplitter>
#include <QVBoxLayout>

#include "common/core/control_helpers.h"
#include "common/core/folder_tree.h"
#include "common/core/window_placement.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/documents/text_document_io.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/positional_settings.h"
#include "common/platform/system/suite_paths.h"
#include "common/platform/system/vb_format.h"
#include "common/platform/widgets/window_helpers.h"
#include "corpus/frame/corpus_main_window.h"
#include "corpus/frame/corpus_settings.h"
#include "corpus/frame/main_window_commands.h"
#include "corpus/frame/text_viewer.h"
#include "corpus/frame/window_keys.h"

namespace vh::corpus {

namespace {

unsigned char foldByte(unsigned char b) {
  // Letters of the single-byte code page in either case compare alike.
  const char16_t u = ansiToUnicode(b);
  const char16_t lower = QChar(u).toLower().unicode();
  const int back = unicodeToAnsi(lower);
  return back < 0 ? b : static_cast<unsigned char>(back);
}

// In UTF-8 the code-page fold would turn lead and continuation bytes into
// others and match inside a character: there only ASCII letters and the
// two-byte Latin-1 capitals (C3 80 to C3 9E) fold.
unsigned char foldAt(const QByteArray &bytes, qsizetype k, bool utf8) {
  const auto b = static_cast<unsigned char>(bytes[k]);
  if (!utf8) return foldByte(b);
  if (b >= 'A' && b <= 'Z') return static_cast<unsigned char>(b + 32);
  if (k > 0 && static_cast<unsigned char>(bytes[k - 1]) == 0xC3 && b >= 0x80 && b <= 0x9E && b != 0x97)
    return static_cast<unsigned char>(b + 32);
  return b;
}

qsizetype findBytes(const QByteArray &text, const QByteArray &pattern, qsizetype from, bool caseSensitive,
                    bool utf8) {
  if (pattern.isEmpty() || from < 0) return -1;
  if (caseSensitive) return text.indexOf(pattern, from);
  const qsizetype last = text.size() - pattern.size();
  for (qsizetype i = from; i <= last; ++i) {
    qsizetype j = 0;
    while (j < pattern.size() && foldAt(text, i + j, utf8) == foldAt(pattern, j, utf8)) ++j;
    if (j == pattern.size()) return i;
  }
  return -1;
}

QString grouped(qint64 n) { return n == 0 ? QStringLiteral("0") : formatNumber(double(n), QStringLiteral("###,###")); }

const char *verbOf(SpecialAction a) {
  switch (a) {
    case SpecialAction::Extract: return "extract";
    case SpecialAction::Delete: return "delete";
    case SpecialAction::Replace: break;
  }
  return "replace";
}

// The file names of a folder that match any of the template's patterns.
QStringList filesMatching(const QString &folder, const QString &fileTemplate) {
  QStringList patterns;
  for (const QString &p : fileTemplate.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
    const QString t = p.trimmed();
    patterns << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
  }
  if (patterns.isEmpty()) patterns << QStringLiteral("*");
  QDir dir(folder);
  dir.setNameFilters(patterns);
  return dir.entryList(QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
}

}  // namespace

QByteArray extractBetweenDelimiters(const QByteArray &text, const QByteArray &left, const QByteArray &right,
                                    bool utf8) {
  QByteArray out;
  if (left.isEmpty() || right.isEmpty()) return out;
  qsizetype p = 0;
  for (;;) {
    const qsizetype s = findBytes(text, left, p, false, utf8);
    if (s < 0) break;
    const qsizetype start = s + left.size();
    const qsizetype e = findBytes(text, right, start, false, utf8);
    if (e < 0) break;
    out += text.mid(start, e - start);
    out += ' ';
    p = e + right.size();
  }
  return out;
}

QByteArray deleteBetweenDelimiters(const QByteArray &text, const QByteArray &left, const QByteArray &right) {
  QByteArray out;
  if (left.isEmpty() || right.isEmpty()) return text;
  bool inside = false;
  for (qsizetype k = 0; k < text.size();) {
    if (QByteArrayView(text).sliced(k).startsWith(left)) {
      inside = true;
      k += left.size();
    } else if (QByteArrayView(text).sliced(k).startsWith(right)) {
      inside = false;
      k += right.size();
    } else {
      if (!inside) out += text[k];
      ++k;
    }
  }
  return out;
}

QByteArray replaceAll(const QByteArray &text, const QByteArray &from, const QByteArray &to, bool caseSensitive,
                      qint64 &count, bool utf8) {
  if (from.isEmpty()) return text;
  QByteArray out;
  qsizetype p = 0;
  for (;;) {
    const qsizetype s = findBytes(text, from, p, caseSensitive, utf8);
    if (s < 0) break;
    out += text.mid(p, s - p);
    out += to;
    p = s + from.size();
    ++count;
  }
  if (p < text.size()) out += text.mid(p);
  return out;
}

QString customFunctionQuestion(SpecialAction action, int marked, int listed) {
  return QStringLiteral("Now ") + QLatin1String(verbOf(action)) + QStringLiteral(" text in ") + QString::number(marked) +
         QStringLiteral(" of ") + QString::number(listed) + QStringLiteral(" files?");
}

QString customFunctionReport(SpecialAction action, qint64 replacements, int marked, int listed) {
  // Only the replacement count is written in groups of three digits.
  const QString tail = QString::number(marked) + QStringLiteral(" of ") + QString::number(listed) + QStringLiteral(" files.");
  if (action == SpecialAction::Replace) return grouped(replacements) + QStringLiteral(" replacements in ") + tail;
  return QStringLiteral("Text ") + (action == SpecialAction::Extract ? QStringLiteral("extract") : QStringLiteral("delet")) +
         QStringLiteral("ed from ") + tail;
}

QString skippedFilesText(const QStringList &skipped) {
  if (skipped.isEmpty()) return QString();
  return QStringLiteral("\r\n\r\nThese files were left as they are:\r\n") + skipped.join(QStringLiteral("\r\n"));
}

// ---------------------------------------------------------------- frmSpecial

frmSpecial::frmSpecial(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSpecial"));
  setWindowTitle(QStringLiteral("Add a special character to the find/replace string"));
  auto *layout = new QVBoxLayout(this);
  lstChars = new QListWidget(this);
  lstChars->addItems({QStringLiteral(" Hard line end (CR + LF)"), QStringLiteral(" Soft line end (LF)"),
                      QStringLiteral(" Paragraph end (CR)"), QStringLiteral(" Hard page break (FF)"),
                      QStringLiteral(" Tabulator stop (TAB)")});
  lstChars->setCurrentRow(0);
  layout->addWidget(lstChars);
  auto *buttons = new QHBoxLayout;
  cmdLeft = new QPushButton(QStringLiteral("Enter into &Left string"), this);
  cmdRight = new QPushButton(QStringLiteral("Enter into &Right string"), this);
  cmdCancel = new QPushButton(QStringLiteral("&Cancel"), this);
  for (QPushButton *b : {cmdLeft, cmdRight, cmdCancel}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  layout->addLayout(buttons);
  connect(cmdLeft, &QPushButton::clicked, this, [this] { pick(false); });
  connect(cmdRight, &QPushButton::clicked, this, [this] { pick(true); });
  connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
  SharedWindowKeys::install(this, false);
}

void frmSpecial::pick(bool right) {
  // The page-break entry gives the form feed it names.
  static const char *const kCodes[] = {"^p", "^l", "^c", "^pb", "^t"};
  intoRight = right;
  code = QString::fromLatin1(kCodes[qBound(0, lstChars->currentRow(), 4)]);
  accept();
}

QString frmSpecial::ask(QWidget *parent, bool &intoRight) {
  frmSpecial w(parent);
  runModal(w);
  intoRight = w.intoRight;
  return w.code;
}

// ---------------------------------------------------------------- frmSpecialFunction

frmSpecialFunction::frmSpecialFunction(CorpusSettings &settings, QWidget *mainWindow)
    : QDialog(mainWindow), settings_(settings), main_(mainWindow) {
  setObjectName(QStringLiteral("frmSpecialFunction"));
  setWindowTitle(QStringLiteral("Custom function"));
  setSizeGripEnabled(true);
  auto *outer = new QVBoxLayout(this);
  menuBar = new QMenuBar(this);
  outer->setMenuBar(menuBar);
  QAction *close = menuBar->addAction(QStringLiteral("&Close"));
  QAction *explorer = menuBar->addAction(QStringLiteral("E&xplorer"));
  QAction *selectAll = menuBar->addAction(QStringLiteral("Select &all"));
  QAction *info = menuBar->addAction(QStringLiteral("&Info"));
  QAction *tips = menuBar->addAction(QStringLiteral("Show &tips"));
  QAction *proceed = menuBar->addAction(QStringLiteral("&Proceed"));

  auto *split = new QSplitter(Qt::Horizontal, this);
  auto *left = new QWidget(split);
  auto *leftLayout = new QVBoxLayout(left);
  leftLayout->setContentsMargins(0, 0, 0, 0);
  dirTree = new FolderTree(left);
  lblFullPath = new QLineEdit(left);
  lblFullPath->setReadOnly(true);
  txtSearchSpec = new QComboBox(left);
  txtSearchSpec->setEditable(true);
  txtSearchSpec->setInsertPolicy(QComboBox::NoInsert);
  File1 = new QListWidget(left);
  File1->setSelectionMode(QAbstractItemView::ExtendedSelection);
  leftLayout->addWidget(dirTree, 1);
  leftLayout->addWidget(lblFullPath);
  leftLayout->addWidget(txtSearchSpec);
  leftLayout->addWidget(File1, 1);

  auto *middle = new QWidget(split);
  auto *grid = new QGridLayout(middle);
  txtLeftComment = new QLineEdit(middle);
  txtRightComment = new QLineEdit(middle);
  grid->addWidget(new QLabel(QStringLiteral("Left"), middle), 0, 0);
  grid->addWidget(txtLeftComment, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Right"), middle), 1, 0);
  grid->addWidget(txtRightComment, 1, 1);
  auto *action = new QGroupBox(QStringLiteral(" Action "), middle);
  auto *actionLayout = new QVBoxLayout(action);
  optExtract = new QRadioButton(QStringLiteral("Extract text between delimiters"), action);
  optDelete = new QRadioButton(QStringLiteral("Delete text between delimiters"), action);
  optReplace = new QRadioButton(QStringLiteral("Replace left text by right one"), action);
  for (QRadioButton *o : {optExtract, optDelete, optReplace}) actionLayout->addWidget(o);
  grid->addWidget(action, 2, 0, 1, 2);
  chkCaseSensitive = new QCheckBox(QStringLiteral("Case-sensitive replace operation"), middle);
  chkConfirmEachFile = new QCheckBox(QStringLiteral("Confirm continue after each file?"), middle);
  chkSaveToNewFile = new QCheckBox(QStringLiteral("Save each file to new one with"), middle);
  grid->addWidget(chkCaseSensitive, 3, 0, 1, 2);
  grid->addWidget(chkConfirmEachFile, 4, 0, 1, 2);
  grid->addWidget(chkSaveToNewFile, 5, 0);
  grid->addWidget(new QLabel(QStringLiteral(" leading underscore"), middle), 5, 1);
  cmdSpecial = new QPushButton(QStringLiteral("&Special"), middle);
  cmdProceed = new QPushButton(QStringLiteral("Proceed"), middle);
  cmdProceed->setObjectName(QStringLiteral("cmdProceed"));
  cmdExit = new QPushButton(QStringLiteral("Exit"), middle);
  cmdExit->setObjectName(QStringLiteral("cmdExit"));
  auto *buttons = new QHBoxLayout;
  for (QPushButton *b : {cmdSpecial, cmdProceed, cmdExit}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  grid->addLayout(buttons, 6, 0, 1, 2);
  grid->setRowStretch(7, 1);

  auto *right = new QGroupBox(split);
  fraText = right;
  auto *rightLayout = new QVBoxLayout(right);
  rtfBoxSource = new QPlainTextEdit(right);
  rtfBoxTarget = new QPlainTextEdit(right);
  for (QPlainTextEdit *box : {rtfBoxSource, rtfBoxTarget}) box->setReadOnly(true);
  auto *boxes = new QHBoxLayout;
  boxes->addWidget(rtfBoxSource, 1);
  boxes->addWidget(rtfBoxTarget, 1);
  rightLayout->addLayout(boxes, 1);
  split->setStretchFactor(2, 1);
  outer->addWidget(split, 1);

  // Opening: place, the template box, the stored action, delimiters and
  // switches.
  resize(main_ ? main_->width() * 3 / 4 : 900, main_ ? main_->height() * 3 / 4 : 600);
  restoreWindowPlacement(this,
                         TwipsRect{int(settings_.number(special_line::Left)), int(settings_.number(special_line::Top)),
                                   int(settings_.number(special_line::Width)),
                                   int(settings_.number(special_line::Height))},
                         main_);
  startFolder_ = QDir::currentPath();
  QStringList templates{QStringLiteral("*.*"), QStringLiteral("*.txt"), QStringLiteral("*.rtf"), QStringLiteral("*.htm"),
                        QStringLiteral("*.dbf"), QStringLiteral("*.jpg"), QStringLiteral("*.bmp")};
  const QString stored = settings_.text(special_line::FileSpec).trimmed();
  if (!stored.isEmpty()) templates.prepend(stored);
  txtSearchSpec->addItems(templates);
  txtSearchSpec->setCurrentIndex(0);
  const int state = int(settings_.number(special_line::State));
  (state == 0 ? optExtract : state == 1 ? optDelete : optReplace)->setChecked(true);
  txtLeftComment->setText(settings_.text(special_line::LeftComment));
  txtRightComment->setText(settings_.text(special_line::RightComment));
  chkConfirmEachFile->setChecked(settings_.number(special_line::ConfirmEachFile) == 1);
  chkSaveToNewFile->setChecked(settings_.number(special_line::SaveToNewFile) == 1);
  chkCaseSensitive->setChecked(settings_.number(special_line::CaseSensitiveReplace) == 1);

  // Every change is stored at once.
  connect(txtLeftComment, &QLineEdit::textChanged, this,
          [this](const QString &t) { settings_.set(special_line::LeftComment, t); });
  connect(txtRightComment, &QLineEdit::textChanged, this,
          [this](const QString &t) { settings_.set(special_line::RightComment, t); });
  const std::pair<QCheckBox *, int> checks[] = {{chkConfirmEachFile, special_line::ConfirmEachFile},
                                                {chkSaveToNewFile, special_line::SaveToNewFile},
                                                {chkCaseSensitive, special_line::CaseSensitiveReplace}};
  for (const auto &[box, line] : checks)
    connect(box, &QCheckBox::clicked, this, [this, line = line](bool on) { settings_.set(line, on ? 1 : 0); });
  connect(dirTree, &FolderTree::folderChosen, this, &frmSpecialFunction::showFolder);
  connect(dirTree, &FolderTree::folderShown, this, [this](const QString &p) { lblFullPath->setText(p); });
  connect(txtSearchSpec, &QComboBox::currentTextChanged, this, [this] {
    if (activated_) showFolder(folder_);
  });
  // The template box offers its whole text for typing over.
  selectAllOnFocus(txtSearchSpec);
  connect(cmdSpecial, &QPushButton::clicked, this, &frmSpecialFunction::insertSpecial);
  connect(cmdProceed, &QPushButton::clicked, this, &frmSpecialFunction::RunCustomFunction);
  connect(cmdExit, &QPushButton::clicked, this, &QDialog::reject);
  connect(close, &QAction::triggered, this, &QDialog::reject);
  connect(explorer, &QAction::triggered, this,
          [] { CorpusCommands::shared().run(QStringLiteral("ExploreCurrentFolder")); });
  connect(selectAll, &QAction::triggered, this, &frmSpecialFunction::SelectAllFiles);
  connect(info, &QAction::triggered, this, &frmSpecialFunction::showInfo);
  connect(tips, &QAction::triggered, this, &frmSpecialFunction::showTips);
  connect(proceed, &QAction::triggered, this, &frmSpecialFunction::RunCustomFunction);
  // Esc is the dialog's own, which asks before the window closes: the shared
  // Esc would close it a second way and ask again after a No.
  SharedWindowKeys::installOnly(this, sharedWindowKeysButClose());
}

void frmSpecialFunction::showTips() {
  auto *window = dynamic_cast<CorpusMainWindow *>(main_);
  if (!window || !window->showTextInViewer) {
    ShowOptionNotAvailable();
    return;
  }
  ShowTextRequest request;
  request.file = QDir(programFolder()).filePath(QStringLiteral("VH_CustomFunction_Help.rtf"));
  window->showTextInViewer(request, this);
}

void frmSpecialFunction::open(CorpusSettings &settings, QWidget *mainWindow) {
  frmSpecialFunction w(settings, mainWindow);
  w.setModal(true);
  runModal(w);
}

void frmSpecialFunction::showEvent(QShowEvent *event) {
  QDialog::showEvent(event);
  if (activated_) return;
  activated_ = true;
  dirTree->FillDriveTree();
  dirTree->SetTreePath(startFolder_);
  showFolder(startFolder_);
}

void frmSpecialFunction::showFolder(const QString &folder) {
  folder_ = QDir::cleanPath(folder);
  lblFullPath->setText(QDir::toNativeSeparators(folder_));
  File1->clear();
  File1->addItems(filesMatching(folder_, txtSearchSpec->currentText()));
}

QStringList frmSpecialFunction::markedFiles() const {
  QStringList names;
  for (int i = 0; i < File1->count(); ++i)
    if (File1->item(i)->isSelected()) names << File1->item(i)->text();
  return names;
}

void frmSpecialFunction::SelectAllFiles() {
  File1->hide();
  File1->selectAll();
  File1->show();
}

void frmSpecialFunction::showInfo() {
  msgBox(QStringLiteral("\r\nPath: ") + lblFullPath->text() + QStringLiteral("\r\n\r\nFiles: ") +
             grouped(File1->count()) + QStringLiteral("\r\nSelected: ") + QString::number(markedFiles().size()) +
             QStringLiteral("\r\n"),
         mb::OkOnly, QString(), this);
}

void frmSpecialFunction::insertSpecial() {
  bool intoRight = false;
  const QString code = frmSpecial::ask(this, intoRight);
  if (code.isEmpty()) return;
  QLineEdit *box = intoRight ? txtRightComment : txtLeftComment;
  box->insert(code);
  box->setFocus();
}

SpecialAction frmSpecialFunction::chosenAction() const {
  if (optExtract->isChecked()) return SpecialAction::Extract;
  if (optDelete->isChecked()) return SpecialAction::Delete;
  return SpecialAction::Replace;
}

void frmSpecialFunction::RunCustomFunction() {
  const SpecialAction action = chosenAction();
  settings_.set(special_line::State, int(action));
  const QStringList marked = markedFiles();
  const int n = int(marked.size()), m = File1->count();
  // Without its delimiters a run would empty or keep every file unseen.
  const bool needsRight = action != SpecialAction::Replace;
  if (txtLeftComment->text().isEmpty() || (needsRight && txtRightComment->text().isEmpty())) {
    msgBox(needsRight ? QStringLiteral("Enter a left and a right delimiter first.")
                      : QStringLiteral("Enter the text to replace (left box) first."),
           mb::OkOnly | mb::Information, QString(), this);
    return;
  }
  if (msgBox(customFunctionQuestion(action, n, m), mb::YesNo | mb::Question, QString(), this) != mb::Yes) return;
  const QString leftText = expandSpecialCodes(txtLeftComment->text(), Qt::CaseInsensitive);
  const QString rightText = expandSpecialCodes(txtRightComment->text(), Qt::CaseInsensitive);
  const QByteArray left = toAnsi(leftText), right = toAnsi(rightText);
  const QByteArray leftUtf8 = leftText.toUtf8(), rightUtf8 = rightText.toUtf8();
  // A delimiter the code page cannot hold would become "?" and match every
  // "?" of a code-page text: such a text is worked on in UTF-8 instead.
  const bool delimitersFitAnsi = fromAnsi(left) == leftText && fromAnsi(right) == rightText;
  QDir::setCurrent(folder_);
  QApplication::setOverrideCursor(Qt::WaitCursor);
  cmdProceed->setEnabled(false);
  qint64 replacements = 0;
  QStringList skipped;
  for (int i = 1; i <= n; ++i) {
    if (chkConfirmEachFile->isChecked() && i > 1) {
      QApplication::restoreOverrideCursor();
      const int answer = msgBox(QStringLiteral("Continue to next file?\r\n\r\nNo. ") + QString::number(i) +
                                    QStringLiteral(" of ") + QString::number(n) + QStringLiteral(" selected files."),
                                mb::YesNo, QString(), this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
      if (answer != mb::Yes) break;
    }
    QApplication::processEvents();
    fraText->setTitle(QStringLiteral("] Input file no.:  ") + QString::number(i) + QStringLiteral("  ["));
    const QString name = marked.at(i - 1);
    QFile file(QDir(folder_).filePath(name));
    // Tables, pictures and other files that are no text would be written
    // back mangled, and a huge one would not fit the boxes: they are left
    // as they are and named at the end.
    if (file.size() > kCustomFunctionMaxBytes) {
      skipped << name + QStringLiteral("  (too large)");
      continue;
    }
    if (!file.open(QIODevice::ReadOnly)) {
      skipped << name + QStringLiteral("  (cannot be read)");
      continue;
    }
    const QByteArray text = file.readAll();
    file.close();
    if (text.contains('\0')) {
      skipped << name + QStringLiteral("  (no plain text)");
      continue;
    }
    // A UTF-8 text is searched and written back in UTF-8, its mark kept:
    // code-page delimiters would not find its umlauts, and a replacement
    // would put code-page bytes among its own.
    const TextEncoding encoding = decodePlainText(text).encoding;
    const bool isUtf8 = encoding == TextEncoding::Utf8 || encoding == TextEncoding::Utf8Bom;
    const bool utf8 = isUtf8 || !delimitersFitAnsi;
    const QByteArray mark = encoding == TextEncoding::Utf8Bom ? text.left(3) : QByteArray();
    const QByteArray body = isUtf8 ? text.mid(mark.size()) : utf8 ? fromAnsi(text).toUtf8() : text;
    const QByteArray &l = utf8 ? leftUtf8 : left;
    const QByteArray &r = utf8 ? rightUtf8 : right;
    rtfBoxSource->setPlainText(utf8 ? QString::fromUtf8(body) : fromAnsi(body));
    QByteArray result;
    switch (action) {
      case SpecialAction::Extract: result = extractBetweenDelimiters(body, l, r, utf8); break;
      case SpecialAction::Delete: result = deleteBetweenDelimiters(body, l, r); break;
      case SpecialAction::Replace:
        result = replaceAll(body, l, r, chkCaseSensitive->isChecked(), replacements, utf8);
        break;
    }
    rtfBoxTarget->setPlainText(utf8 ? QString::fromUtf8(result) : fromAnsi(result));
    // Nothing changed: the text stays in the code page it came in.
    if (utf8 && !isUtf8 && result == body) result = text;
    result.prepend(mark);
    const QString target =
        QDir(folder_).filePath(chkSaveToNewFile->isChecked() ? QLatin1Char('_') + name : name);
    QString error;
    if (!writeWholeFile(target, result, &error)) {
      QApplication::restoreOverrideCursor();
      msgBox(fileErrorText(QDir::toNativeSeparators(target), false, error), mb::OkOnly | mb::Exclamation, QString(),
             this);
      QApplication::setOverrideCursor(Qt::WaitCursor);
    }
  }
  QApplication::restoreOverrideCursor();
  cmdProceed->setEnabled(true);
  msgBox(customFunctionReport(action, replacements, n, m) + skippedFilesText(skipped),
         skipped.isEmpty() ? mb::OkOnly | mb::Information : mb::OkOnly | mb::Exclamation, QString(), this);
  // A result saved beside its file shows in the list.
  if (chkSaveToNewFile->isChecked()) {
    showFolder(folder_);
    for (int i = 0; i < File1->count(); ++i) File1->item(i)->setSelected(marked.contains(File1->item(i)->text()));
  }
}

void frmSpecialFunction::done(int r) {
  if (msgBox(QStringLiteral("Exit the Custom Function level?"), mb::YesNo | mb::Question, QString(), this) != mb::Yes)
    return;
  const TwipsRect place = placementOf(this);
  settings_.set(special_line::Left, place.left);
  settings_.set(special_line::Top, place.top);
  settings_.set(special_line::Width, place.width);
  settings_.set(special_line::Height, place.height);
  settings_.set(special_line::FileSpec, txtSearchSpec->currentText());
  QDir::setCurrent(startFolder_);
  QDialog::done(r);
}

void installCustomFunctionWiring(CorpusMainWindow &window) {
  QPointer<CorpusMainWindow> guard(&window);
  CorpusCommands::shared().provide(QStringLiteral("CustomFunction"), [guard] {
    if (guard) frmSpecialFunction::open(guard->settings, guard);
  });
}

}  // namespace vh::corpus
