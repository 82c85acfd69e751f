#pragma once
// One running copy of each program per user.  The running copy listens on a
// local socket named after its title and the user; a copy started later
// finds it there, hands over its file (the editors) or only brings it to the
// front, and ends before any window shows.
//
// Each request is one connection carrying one frame (a 32-bit big-endian
// length and UTF-8 text) and getting one frame back:
//   "ACTIVATE"          -> "OK"     the running copy comes to the front
//   "TITLE"             -> its main window's title ("" when it has none)
//   "OPEN\n" + path     -> "TAKEN"  the path is in the box and will be opened
//                       -> "BUSY"   the box holds another path; ask again
// The box holds one path at a time and is empty when free.
//
// The socket is a plain Unix stream socket watched by the event loop, not
// Qt Network's local socket: Qt Network and the Kerberos and proxy
// libraries behind it are nine libraries that every program would load and
// bind at its start for this one connection.

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

class QSocketNotifier;

namespace vh {

// How long a second copy waits for the running copy's box to become free.
inline constexpr int kHandOverWaitMs = 10000;
// How long a second copy waits for any other answer.
inline constexpr int kReplyWaitMs = 3000;

// The socket's full name: in the user's runtime folder (else the temporary
// folder), made of the user's and the program's names.
QString singleInstanceServerName(const QString &programTitle);

// The argument of the start-up: the command line after the program's name;
// when it both begins and ends with a double quote, what lies between.  A
// program whose command line of one double quote names no file asks for
// LoneQuote::NamesNothing.
enum class LoneQuote { IsTheName, NamesNothing };
QString startupArgument(const QStringList &arguments, LoneQuote loneQuote = LoneQuote::IsTheName);

// The message a second copy shows when the running copy cannot be reached.
QString handOverErrorText(const QString &programTitle);

class SingleInstanceServer : public QObject {
  Q_OBJECT
 public:
  explicit SingleInstanceServer(const QString &programTitle, QObject *parent = nullptr);
  ~SingleInstanceServer() override;

  // Starts listening.  A socket left by a copy that crashed is removed; one
  // whose copy still answers is left alone (false).
  bool listen();
  bool isListening() const;
  QString serverName() const { return name_; }

  // The word processor trims blanks around a handed-over path.
  void setTrimReceivedPath(bool trim) { trimReceivedPath_ = trim; }
  // The box opens any text, not only the name of an existing file.
  void setOpensAddresses(bool on) { opensAddresses_ = on; }

  // The hand-over box: the path being opened, empty when free.
  QString txtCommand() const { return txtCommand_; }

 private:
  void acceptConnections();
  QByteArray handle(const QByteArray &request);
  // Opens the file named in the box (when it names one) and empties it.
  void txtCommandChange();
  // The files handed over while the program was asking something, opened
  // in turn once it no longer is.
  void openWaitingFiles();
  void openWaitingLater();
  static constexpr int kWaitingRetryMs = 250;

  QString name_;
  int listening_ = -1;  // the listening socket's descriptor
  // The socket file bound, so that an ending copy removes its own file
  // only, not one a later copy put at the name after this one's went.
  quint64 fileDevice_ = 0, fileInode_ = 0;
  QSocketNotifier *incoming_ = nullptr;
  QString txtCommand_;
  QStringList waiting_;
  bool waitingArmed_ = false;
  bool trimReceivedPath_ = false;
  bool opensAddresses_ = false;
};

enum class HandOverResult {
  Taken,          // the running copy has the path
  NoRunningCopy,  // nobody listens
  Unreachable,    // it listens but did not take the path in time
};

// Client side, for a second copy and for the launcher.
HandOverResult handOverFile(const QString &programTitle, const QString &path,
                            int waitMs = kHandOverWaitMs);
// True when a running copy answered and came to the front.
bool activateRunningCopy(const QString &programTitle);
// The running copy's main-window title; nullopt when no copy answers.
std::optional<QString> queryRunningTitle(const QString &programTitle);

struct SingleInstanceOptions {
  // The editors hand a file given on the command line to the running copy;
  // the other programs start a second copy when given an argument.
  bool handsOverFiles = false;
  bool trimReceivedPath = false;
  // A browser hands over web addresses as well as files: any non-empty
  // argument, an existing file by its full path.
  bool handsOverAddresses = false;
  int handOverWaitMs = kHandOverWaitMs;
  // A program that only tells the user a copy runs leaves that copy as it
  // is instead of bringing it to the front.
  bool activatesRunningCopy = true;
};

enum class StartOutcome {
  Run,                   // this is the running copy now (or a permitted second one)
  ActivatedRunningCopy,  // another copy came to the front; end
  HandedOver,            // the file went to the running copy; end
  HandOverFailed,        // the running copy could not be reached (message shown); end
};

// The start-up's first step, after the application object exists and
// before any setting is read.  `arguments` are the command line after the
// program's name.  On every outcome but Run the host's HandOverFlag is set,
// so no unload handler writes settings or the recent list.
StartOutcome startSingleInstance(const QString &programTitle, const QStringList &arguments,
                                 const SingleInstanceOptions &options = {});
// What main() asks: go on starting, or end now.
inline bool shouldStart(StartOutcome outcome) { return outcome == StartOutcome::Run; }

// Brings an already running copy of this program to the front; true when
// there was one, and the caller then ends before showing a window.
bool ActivatePreviousInstance();

// The server startSingleInstance made for this process, if any.
SingleInstanceServer *singleInstanceServer();

}  // namespace vh
