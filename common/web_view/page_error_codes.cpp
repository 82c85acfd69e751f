#include "common/web_view/page_error_codes.h"

#include <QWebEngineCertificateError>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>

namespace vh {

int navigateErrorCode(const QWebEngineLoadingInfo &info) {
  const int code = info.errorCode();
  switch (info.errorDomain()) {
    case QWebEngineLoadingInfo::NoErrorDomain: return 0;
    case QWebEngineLoadingInfo::HttpStatusCodeDomain: return code;
    case QWebEngineLoadingInfo::CertificateErrorDomain: return certificateErrorCode(code);
    case QWebEngineLoadingInfo::DnsErrorDomain: return 12007;
    default: break;
  }
  // Chromium's net error numbers.
  switch (code) {
    case -3: return 12017;                         // aborted
    case -6: return static_cast<int>(0x800C0005u); // a local file that is not there
    case -7: case -118: return 12002;              // timed out
    case -100: return 12030;                       // connection closed
    case -101: return 12031;                       // connection reset
    case -102: case -104: case -109: return 12029; // refused, failed, unreachable
    case -105: case -137: return 12007;            // name not resolved
    case -106: return 12163;                       // internet disconnected
    case -300: return 12005;                       // invalid URL
    case -301: return static_cast<int>(0x800C000Du);                  // unknown scheme
    case -310: return 12156;                       // redirect loop
    case -320: return 12152;                       // invalid response
    default: return code;
  }
}

int certificateErrorCode(int type) {
  switch (type) {
    case QWebEngineCertificateError::CertificateCommonNameInvalid: return 12038;
    case QWebEngineCertificateError::CertificateDateInvalid: return 12037;
    case QWebEngineCertificateError::CertificateAuthorityInvalid: return 12045;
    case QWebEngineCertificateError::CertificateRevoked: return 12170;
    case QWebEngineCertificateError::CertificateContainsErrors: return 12055;
    default: return 12169;
  }
}

int downloadFailureCode(int reason) {
  using R = QWebEngineDownloadRequest;
  switch (reason) {
    case R::ServerUnauthorized: return 401;
    case R::ServerForbidden: return 403;
    case R::ServerBadContent: return 404;
    case R::ServerFailed: return 500;
    case R::ServerCertProblem: return 12169;
    case R::ServerUnreachable: return 12029;
    case R::NetworkTimeout: return 12002;
    case R::NetworkDisconnected: return 12163;  // the network, not the server, went
    case R::NetworkServerDown: case R::NetworkFailed: return 12029;
    case R::NetworkInvalidRequest: return 12152;
    default: return 0;  // the local file, the user or the program
  }
}

}  // namespace vh
