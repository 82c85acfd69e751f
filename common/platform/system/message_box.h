#pragma once
// The one service through which every message box and prompt of the suite
// is shown.  Tests install an interceptor that records each request and
// answers it, so no test ever blocks on a modal window.

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QMessageBox;
class QPushButton;
class QWidget;

namespace vh {

// Style and result codes as the programs use them: buttons + icon +
// default button, summed.
namespace mb {
// Buttons.
inline constexpr int OkOnly = 0, OkCancel = 1, AbortRetryIgnore = 2, YesNoCancel = 3, YesNo = 4, RetryCancel = 5;
// Icons.
inline constexpr int NoIcon = 0, Critical = 16, Question = 32, Exclamation = 48, Information = 64;
// Default button.
inline constexpr int DefaultButton1 = 0, DefaultButton2 = 256, DefaultButton3 = 512;
// Results.
inline constexpr int Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7;
}  // namespace mb

struct MessageRequest {
  QString text;
  QString title;
  int buttons = mb::OkOnly;  // the buttons code
  int icon = mb::NoIcon;     // the icon code
  int defaultButton = 1;     // 1, 2 or 3
  // The result codes of the buttons in the order they are shown.
  QList<int> buttonCodes() const;
  // The code a press of Enter gives (the default button's), and the code
  // Esc or the close box gives (Cancel where there is one, else the only
  // or the last button).
  int defaultCode() const;
  int escapeCode() const;
};

struct InputRequest {
  QString prompt;
  QString title;
  QString defaultText;
  // A password: the box shows a mask character for each typed one, and
  // the preset text stays empty.
  bool masked = false;
  // The caption of the button that takes the text ("&Search"); empty: the
  // box's own.
  QString acceptCaption;
  // Only the buttons that answer: none of the box's helpers beside them.
  bool answerButtonsOnly = false;
};

class PromptInterceptor {
 public:
  virtual ~PromptInterceptor() = default;
  virtual int message(const MessageRequest &request) = 0;
  // The answer, or nullopt for Cancel.
  virtual std::optional<QString> input(const InputRequest &request) = 0;
};

// Installs the interceptor (nullptr restores the real windows).  The
// service does not take ownership.
void setPromptInterceptor(PromptInterceptor *interceptor);
PromptInterceptor *promptInterceptor();

// The windows that show a prompt in a real run.  The suite's own input box
// lives above this layer, so a program installs it at start-up; without
// one, Qt's standard windows serve.  An interceptor always comes first.
using InputPresenter = std::function<std::optional<QString>(const InputRequest &, QWidget *)>;
void setInputPresenter(InputPresenter presenter);

// Shows a message box; style is buttons + icon + default button.  The
// title defaults to the application's name.
int msgBox(const QString &text, int style = mb::OkOnly, const QString &title = QString(),
           QWidget *parent = nullptr);
int showMessage(const MessageRequest &request, QWidget *parent = nullptr);
// Gives the box of showMessage its icon, title, text and buttons; the
// buttons in the order of the request's codes.
QList<QPushButton *> buildMessageBox(QMessageBox &box, const MessageRequest &request);

// A box holding a very long text (a file's whole contents, a path list)
// would grow past the screen and hide its buttons: the box shows the
// start, at most kMessageShownLines lines of at most kMessageShownLineLength
// characters, and the whole text goes to its scrollable details.
inline constexpr int kMessageShownLines = 30, kMessageShownLineLength = 200;
struct MessageParts {
  QString shown;
  QString details;  // empty when everything is shown
};
MessageParts splitLongMessage(const QString &text);

// Asks for one line of text; nullopt when cancelled.
std::optional<QString> inputBox(const QString &prompt, const QString &title = QString(),
                                const QString &defaultText = QString(), QWidget *parent = nullptr);
std::optional<QString> inputBox(const InputRequest &request, QWidget *parent = nullptr);

// Lines joined the way the suite's messages join them (CR LF).
QString joinLines(const QStringList &lines);

}  // namespace vh
