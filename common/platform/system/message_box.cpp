#include "common/platform/system/message_box.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

#include "common/platform/system/modal_driver.h"

namespace vh {
namespace {

PromptInterceptor *g_interceptor = nullptr;

InputPresenter &inputPresenter() {
  static InputPresenter presenter;
  return presenter;
}

QString buttonCaption(int code) {
  switch (code) {
    case mb::Ok: return QStringLiteral("OK");
    case mb::Cancel: return QStringLiteral("Cancel");
    case mb::Abort: return QStringLiteral("&Abort");
    case mb::Retry: return QStringLiteral("&Retry");
    case mb::Ignore: return QStringLiteral("&Ignore");
    case mb::Yes: return QStringLiteral("&Yes");
    case mb::No: return QStringLiteral("&No");
  }
  return QString();
}

QMessageBox::Icon qtIcon(int icon) {
  switch (icon) {
    case mb::Critical: return QMessageBox::Critical;
    case mb::Question: return QMessageBox::Question;
    case mb::Exclamation: return QMessageBox::Warning;
    case mb::Information: return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// The messages break their lines where they mean to; the box itself
// breaks whatever is wider than about 500 pixels, which cut lines of 80
// characters in two.  A line the screen has room for stays whole.
void keepTextLines(QMessageBox &box, const QString &text) {
  auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
  const QScreen *screen = box.screen();
  if (!label || !screen) return;
  const QFontMetrics metrics(label->font());
  int widest = 0;
  for (const QString &line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  // The widest box Qt allows on this screen, less the icon and the margins.
  const int screenWidth = screen->availableGeometry().width();
  const int widestBox = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
  const int room = widestBox - 120;
  if (room > 0) label->setMinimumWidth(std::min(widest + 2, room));
}

}  // namespace

QList<int> MessageRequest::buttonCodes() const {
  switch (buttons) {
    case mb::OkCancel: return {mb::Ok, mb::Cancel};
    case mb::AbortRetryIgnore: return {mb::Abort, mb::Retry, mb::Ignore};
    case mb::YesNoCancel: return {mb::Yes, mb::No, mb::Cancel};
    case mb::YesNo: return {mb::Yes, mb::No};
    case mb::RetryCancel: return {mb::Retry, mb::Cancel};
  }
  return {mb::Ok};
}

int MessageRequest::defaultCode() const {
  const QList<int> codes = buttonCodes();
  const int i = defaultButton - 1;
  return (i >= 0 && i < codes.size()) ? codes[i] : codes.front();
}

int MessageRequest::escapeCode() const {
  const QList<int> codes = buttonCodes();
  if (codes.contains(mb::Cancel)) return mb::Cancel;
  return codes.back();
}

void setPromptInterceptor(PromptInterceptor *interceptor) { g_interceptor = interceptor; }
void setInputPresenter(InputPresenter presenter) { inputPresenter() = std::move(presenter); }
PromptInterceptor *promptInterceptor() { return g_interceptor; }

int msgBox(const QString &text, int style, const QString &title, QWidget *parent) {
  MessageRequest r;
  r.text = text;
  r.title = title;
  r.buttons = style & 0x0F;
  r.icon = style & 0x70;
  r.defaultButton = ((style & 0x300) >> 8) + 1;
  return showMessage(r, parent);
}

MessageParts splitLongMessage(const QString &text) {
  const QStringList lines = text.split(QLatin1Char('\n'));
  bool cut = lines.size() > kMessageShownLines;
  QStringList shown;
  for (qsizetype i = 0; i < lines.size() && i < kMessageShownLines; ++i) {
    QString line = lines.at(i);
    if (line.size() > kMessageShownLineLength) {
      line = line.left(kMessageShownLineLength) + QStringLiteral(" ...");
      cut = true;
    }
    shown << line;
  }
  if (!cut) return {text, QString()};
  if (lines.size() > kMessageShownLines) shown << QStringLiteral("...");
  return {shown.join(QLatin1Char('\n')), text};
}

QList<QPushButton *> buildMessageBox(QMessageBox &box, const MessageRequest &request) {
  box.setIcon(qtIcon(request.icon));
  box.setWindowTitle(request.title.isEmpty() ? QApplication::applicationName() : request.title);
  const MessageParts parts = splitLongMessage(QString(request.text).replace(QLatin1String("\r\n"), QLatin1String("\n")));
  box.setText(parts.shown);
  if (!parts.details.isEmpty()) box.setDetailedText(parts.details);
  keepTextLines(box, parts.shown);
  const QList<int> codes = request.buttonCodes();
  QList<QPushButton *> pushes;
  for (int code : codes) {
    QPushButton *b = box.addButton(buttonCaption(code), QMessageBox::ActionRole);
    pushes.append(b);
  }
  const int def = codes.indexOf(request.defaultCode());
  box.setDefaultButton(pushes.value(def));
  box.setEscapeButton(pushes.value(codes.indexOf(request.escapeCode())));
  return pushes;
}

int showMessage(const MessageRequest &request, QWidget *parent) {
  if (g_interceptor) return g_interceptor->message(request);
  QMessageBox box(parent ? parent : QApplication::activeWindow());
  const QList<int> codes = request.buttonCodes();
  const QList<QPushButton *> pushes = buildMessageBox(box, request);
  {
    const ActiveWindowKeeper keeper;
    box.exec();
  }
  const int idx = pushes.indexOf(static_cast<QPushButton *>(box.clickedButton()));
  return idx >= 0 ? codes[idx] : request.escapeCode();
}

std::optional<QString> inputBox(const QString &prompt, const QString &title, const QString &defaultText,
                                QWidget *parent) {
  return inputBox(InputRequest{prompt, title, defaultText, false}, parent);
}

std::optional<QString> inputBox(const InputRequest &request, QWidget *parent) {
  InputRequest r = request;
  if (r.masked) r.defaultText.clear();
  if (g_interceptor) return g_interceptor->input(r);
  if (inputPresenter()) return inputPresenter()(r, parent);
  bool ok = false;
  const QString text = QInputDialog::getText(parent ? parent : QApplication::activeWindow(),
                                             r.title.isEmpty() ? QApplication::applicationName() : r.title,
                                             r.prompt, r.masked ? QLineEdit::Password : QLineEdit::Normal,
                                             r.defaultText, &ok);
  if (!ok) return std::nullopt;
  return text;
}

QString joinLines(const QStringList &lines) { return lines.join(QLatin1String("\r\n")); }

}  // namespace vh
