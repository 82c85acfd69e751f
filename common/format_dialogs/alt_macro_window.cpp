#include "common/format_dialogs/alt_macro_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/core/file_helpers.h"
#include "common/core/host.h"
#include "common/core/launcher.h"
#include "common/format_dialogs/file_error.h"
#include "common/platform/system/ansi.h"
#include "common/platform/system/list_file.h"
#include "common/platform/system/message_box.h"
#include "common/platform/system/object_names.h"
#include "common/platform/system/positional_settings.h"
#include "common/text_windows/special_codes_dialog.h"

namespace vh {

namespace {

const QString kRole = QStringLiteral("AltMacroFile");

AltMacroFileQuestion &fileQuestion() {
  static AltMacroFileQuestion question;
  return question;
}

QStringList linesOf(const QByteArray &bytes) {
  QString text = fromAnsi(bytes);
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  QStringList lines = text.split(QLatin1Char('\n'));
  // The break after the last line ends it; it opens no line of its own.
  if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
  return lines;
}

// Reads the list over the store; false (and said) when it cannot be read.
bool readListInto(const QString &path, AltMacroTexts &texts) {
  if (!QFileInfo::exists(path)) {
    ShowCannotLocate(path);
    return false;
  }
  // A list saved as UTF-16 or UTF-32 is read by its characters.
  QByteArray bytes;
  const bool wide = isWideTextFile(path);
  if (!readAltMacroListBytes(path, &bytes)) return false;
  if (wide) {
    // Its characters came as UTF-8; the ANSI reader below takes bytes.
    const QString text = QString::fromUtf8(bytes);
    if (!ansiCanHold(text)) {
      msgBox(QStringLiteral("Can't open file: ") + path +
                 QStringLiteral("\r\n\r\nA macro holds a character an Alt macro list cannot keep."),
             mb::OkOnly | mb::Exclamation);
      return false;
    }
    bytes = toAnsi(text);
  }
  texts = readAltMacroLines(bytes, texts);
  return true;
}

}  // namespace

bool readAltMacroListBytes(const QString &path, QByteArray *bytes) {
  QString error;
  ListReadRules rules;
  rules.notAList = QStringLiteral("It holds zero bytes: it is no Alt macro list.");
  rules.limit = kAltMacroFileLimit;
  rules.tooLarge = QStringLiteral("This file is too large for an Alt macro list.");
  if (readListBytes(path, bytes, &error, rules) == ListFileStatus::Ok) return true;
  msgBox(QStringLiteral("Can't open file: ") + path + (error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error),
         mb::OkOnly | mb::Exclamation);
  return false;
}

AltMacroTexts readAltMacroLines(const QByteArray &bytes, const AltMacroTexts &current) {
  AltMacroTexts texts = current;
  const QStringList lines = linesOf(bytes);
  for (int n = 0; n < kAltMacroCount && n < lines.size(); ++n) texts[size_t(n)] = lines[n];
  return texts;
}

std::optional<QByteArray> altMacroBytes(const AltMacroTexts &texts) {
  QByteArray out;
  for (const QString &t : texts) {
    if (t.contains(QLatin1Char('\r')) || t.contains(QLatin1Char('\n')) || !ansiCanHold(t)) return std::nullopt;
    out += toAnsi(t) + "\r\n";
  }
  return out;
}

void setAltMacroFileQuestion(AltMacroFileQuestion question) { fileQuestion() = std::move(question); }

AltMacroStore &altMacros() {
  static AltMacroStore store;
  return store;
}

void loadAltMacrosOnce() {
  AltMacroStore &s = altMacros();
  if (s.loaded) return;
  s.loaded = true;
  s.path = Host::current().setting(kRole).toString();
  readListInto(s.path, s.texts);
}

QString altMacroText(int n) {
  if (n < 0 || n >= kAltMacroCount) return {};
  loadAltMacrosOnce();
  return altMacros().texts[size_t(n)];
}

frmAltMacro::frmAltMacro(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmAltMacro"));
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto *outer = new QVBoxLayout(this);
  Frame1 = objectNamed(new QGroupBox(QStringLiteral(" Press F5 to enter special characters "), this), "Frame1");
  auto *grid = new QGridLayout(Frame1);
  for (int n = 0; n < kAltMacroCount; ++n) {
    grid->addWidget(new QLabel(QStringLiteral("Alt-") + QString::number(n), Frame1), n, 0);
    Text[size_t(n)] = new QLineEdit(Frame1);
    Text[size_t(n)]->setObjectName(QStringLiteral("Text") + QString::number(n + 1));
    Text[size_t(n)]->setMinimumWidth(360);
    Text[size_t(n)]->installEventFilter(this);
    grid->addWidget(Text[size_t(n)], n, 1);
    connect(Text[size_t(n)], &QLineEdit::textChanged, this, [this] {
      if (!filling_) changed_ = true;
    });
  }
  outer->addWidget(Frame1);
  auto *buttons = new QHBoxLayout;
  cmdSave = objectNamed(new QPushButton(QStringLiteral("&Save to disk"), this), "cmdSave");
  cmdNewFile = objectNamed(new QPushButton(QStringLiteral("&New Alt macro file"), this), "cmdNewFile");
  cmdOk = objectNamed(new QPushButton(QStringLiteral("&Ok"), this), "cmdOk");
  for (QPushButton *b : {cmdSave, cmdNewFile, cmdOk}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  outer->addLayout(buttons);
  connect(cmdSave, &QPushButton::clicked, this, &frmAltMacro::SaveToDisk);
  connect(cmdNewFile, &QPushButton::clicked, this, &frmAltMacro::NewFile);
  connect(cmdOk, &QPushButton::clicked, this, &frmAltMacro::Ok);
  loadAltMacrosOnce();
  showTexts();
}

void frmAltMacro::showTexts() {
  filling_ = true;
  for (int n = 0; n < kAltMacroCount; ++n) Text[size_t(n)]->setText(altMacros().texts[size_t(n)]);
  filling_ = false;
  changed_ = false;
  setWindowTitle(QStringLiteral("File: ") + altMacros().path);
}

void frmAltMacro::keepTexts() {
  for (int n = 0; n < kAltMacroCount; ++n) altMacros().texts[size_t(n)] = Text[size_t(n)]->text();
}

QString frmAltMacro::askListFile(bool save) {
  const QString saveTitle = QStringLiteral("Save Alt macro list to disk");
  if (const AltMacroFileQuestion &q = fileQuestion(); q.ask)
    return q.ask(save ? saveTitle : q.openTitle, q.pattern, altMacros().path, save);
  FileDialogRequest r;
  r.kind = save ? FileDialogRequest::Save : FileDialogRequest::Open;
  r.title = save ? saveTitle : QStringLiteral("Get Alt macro list from disk");
  r.fileName = QFileInfo(altMacros().path).fileName();
  r.initialFolder = QFileInfo(altMacros().path).absolutePath();
  r.filters = dialogFilters(save ? QStringLiteral("Alt macro lists (*.lst)|*.lst|All files (*.*)|*.*")
                                 : QStringLiteral("Alt macro list (*.lst)|*.lst|All files (*.*)|*.*"));
  return RunFileDialog(r).value_or(QString());
}

bool frmAltMacro::SaveToDisk() {
  const QString chosen = askListFile(true);
  if (chosen.isEmpty()) return false;
  AltMacroTexts texts;
  for (int n = 0; n < kAltMacroCount; ++n) texts[size_t(n)] = Text[size_t(n)]->text();
  const std::optional<QByteArray> bytes = altMacroBytes(texts);
  if (!bytes) {
    msgBox(QStringLiteral("A macro holds a character an Alt macro list cannot keep; nothing was written."),
           mb::OkOnly | mb::Exclamation);
    return false;
  }
  QString error;
  // Written whole, so a failed save leaves the old list as it was.
  if (!writeWholeFile(chosen, *bytes, &error)) {
    ReportFailedSave(chosen, error);
    return false;
  }
  keepTexts();
  altMacros().path = chosen;
  Host::current().setSetting(kRole, chosen);
  // Some programs caption the saved list by its path alone.
  const bool pathAlone = Host::current().value(QStringLiteral("AltMacroSavedCaptionPathAlone"), 0).toInt() == 1;
  setWindowTitle(pathAlone ? chosen : QStringLiteral("File: ") + chosen);
  changed_ = false;
  return true;
}

void frmAltMacro::NewFile() {
  if (changed_) {
    QApplication::beep();
    const int answer = msgBox(QStringLiteral("The Alt macro set has been altered.\r\n\r\nDo you want to save it to disk ?\r\n"),
                              mb::YesNoCancel | mb::Exclamation);
    if (answer == mb::Cancel) return;
    if (answer == mb::Yes && !SaveToDisk()) return;
  }
  const QString chosen = askListFile(false);
  if (chosen.isEmpty()) return;
  // Boxes the new list has no line for keep their text.
  AltMacroTexts texts;
  for (int n = 0; n < kAltMacroCount; ++n) texts[size_t(n)] = Text[size_t(n)]->text();
  if (!readListInto(chosen, texts)) return;
  altMacros().texts = texts;
  altMacros().path = chosen;
  Host::current().setSetting(kRole, chosen);
  showTexts();
}

void frmAltMacro::Ok() {
  if (changed_) {
    QApplication::beep();
    if (msgBox(QStringLiteral("The Alt macro set has been altered.\r\n\r\nDo you want to save it to disk ?\r\n"),
               mb::YesNo | mb::Exclamation) == mb::Yes &&
        !SaveToDisk())
      return;
  }
  // The boxes are the program's macros whether saved or not.
  keepTexts();
  accept();
}

void frmAltMacro::closeEvent(QCloseEvent *event) {
  keepTexts();
  QDialog::closeEvent(event);
}

bool frmAltMacro::eventFilter(QObject *watched, QEvent *event) {
  if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
    auto *key = static_cast<QKeyEvent *>(event);
    auto *box = qobject_cast<QLineEdit *>(watched);
    if (box && key->key() == Qt::Key_F5 && (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) == 0) {
      // F5 is the box's own key here, whatever window shortcut has it.
      if (event->type() == QEvent::ShortcutOverride) {
        key->accept();
        return true;
      }
      // The code goes into this box alone.
      SpecialCodeList codes = finderSpecialCodes();
      codes.acceptMode = true;
      const SpecialCodeChoice choice = frmSpecial::choose(codes, {true, false}, this);
      if (!choice.text.isEmpty()) box->insert(choice.text);
      box->setFocus();
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAltMacro::showModal(QWidget *parent) {
  frmAltMacro window(parent ? parent : Host::current().mainWindow());
  runModal(window);
}

}  // namespace vh

#include "moc_alt_macro_window.cpp"
