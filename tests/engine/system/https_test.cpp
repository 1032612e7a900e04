/*
 * Starts a TLS server on the loopback address with a certificate that it signed itself, and posts
 * to it through WebRequests. The request must end in a connection error before the handler runs. A
 * second client that skips the check then reaches the same server, which proves that only the
 * certificate stood in the way.
 */
#include <atomic>
#include <memory>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>
#include <openssl/x509.h>

#include "engine/core/scope_exit.h"
#include "engine/system/web_requests.h"
#include "support/engine/engine_test.h"

namespace zen {
namespace {

/// For the loopback address and in date: all that is wrong with it is that nobody vouches for it.
struct SelfSignedCertificate {
  SelfSignedCertificate() {
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    // Issuer and subject are the same name, which makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Signing comes last because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
  }

  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key{EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                                          EVP_PKEY_free};
  std::unique_ptr<X509, decltype(&X509_free)> certificate{X509_new(), X509_free};
};

using HttpsTest = EngineTest;

TEST_F(HttpsTest, AServerWithAnUntrustedCertificateIsToldNothing) {
  const SelfSignedCertificate identity;
  httplib::SSLServer server(identity.certificate.get(), identity.key.get());
  // Atomic, because the handler counts on one of the server's threads while the test reads.
  std::atomic<int> served = 0;
  server.Post("/", [&](const httplib::Request&, httplib::Response&) { ++served; });
  // The default lets several servers share a port, and tests run side by side.
  server.set_socket_options([](auto) {});
  const int port = server.bind_to_any_port("127.0.0.1");
  ASSERT_GT(port, 0);
  const std::jthread listener([&] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
  // Declared after the listener and so destroyed before it: the server stops first, and the
  // thread's join can return. In the other order the join would wait forever.
  const ScopeExit stop([&] { server.stop(); });

  auto& web = Slot<WebRequests>();
  const auto request =
      web.Send({.method = "POST", .url = fmt::format("https://127.0.0.1:{}/", port), .body = "secret"});
  web.WaitForAnswers(30s);
  RunFrames();
  EXPECT_THAT(request.Result().connectionError, testing::Optional(testing::HasSubstr("certificate")));
  EXPECT_EQ(served, 0);

  httplib::SSLClient trusting("127.0.0.1", port);
  trusting.enable_server_certificate_verification(false);
  trusting.Post("/", "secret", "text/plain");
  EXPECT_EQ(served, 1) << "the server itself is sound";
}

}  // namespace
}  // namespace zen
