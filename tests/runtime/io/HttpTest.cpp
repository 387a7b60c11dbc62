/*
 * Exercises the HTTP client against a real server on the loopback address, which runs on a thread
 * of its own. Requests return at once; their answers are delivered while the app takes its turns,
 * driven by settle() or a single turn(), and collect() gathers them in answers. The tests cover
 * redirects, forms, the order of answers, failures, cancelling and how long a request holds on to
 * its owner.
 */
#include "runtime/io/Http.h"

#include <httplib.h>

#include <thread>

#include "support/AppTest.h"
#include "support/LoopbackPeer.h"

namespace rt {
namespace {

class HttpTest : public kesra::test::AppTest {
 protected:
  HttpTest() {
    server.Get("/big file", [](const auto&, auto& answer) { answer.set_content(std::string(3000000, 'x'), "a/b"); });
    server.Get("/go", [](const auto& request, auto& answer) { answer.set_redirect(request.get_param_value("to")); });
    server.Post("/echo",
                [](const auto& request, auto& answer) { answer.set_content(request.get_param_value("k"), "a/b"); });
    server.set_socket_options([](int) {});  // By default, tests that run side by side could be given one port.
    base = "http://127.0.0.1:" + std::to_string(server.bind_to_any_port("127.0.0.1"));
    serving = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
  }
  ~HttpTest() override {
    restart();  // Closes the kept connections, which the server would wait for.
    server.stop();
    // The thread must be joined before its member is destroyed, or the program would be
    // terminated; it ends once stop() has made the server's loop return.
    serving.join();
  }

  http::OnResponse collect() {
    return {this, [this](http::Response& response) { answers.push_back(std::move(response)); }};
  }

  httplib::Server server;
  std::thread serving;
  std::string base;
  std::vector<http::Response> answers;
};

TEST_F(HttpTest, GetsWithProgressAndPostsAForm) {
  std::pair<double, double> progress;
  // The server decodes the query once, so %2520 becomes %20 in the redirect, which then names the
  // route "/big file".
  http::get(base + "/go?to=/big%2520file", collect(), {this, [&](double loaded, double total) {
                                                         progress = {loaded, total};
                                                       }});
  settle();
  // Unescaped, the & and = would split the value and the + would come back as a space.
  http::post(base + "/echo", {{"k", "海 &=+"}}, collect());
  settle();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].body.size(), 3000000u) << answers[0].error;
  EXPECT_EQ(progress, std::pair(3e6, 3e6));
  EXPECT_EQ(answers[1].text(), "海 &=+");
}

TEST_F(HttpTest, InLockstepOneTurnAnswersAllInTheOrderOfAsking) {
  // In lockstep one turn has to wait for both. The first request takes a redirect and 3 MB, the
  // second a short 404, so the order shows that answers follow the asking and not the finishing.
  http::setLockstep(true);
  http::get(base + "/go?to=/big%2520file", collect());
  http::get(base + "/missing", collect());
  app->turn();
  ASSERT_EQ(answers.size(), 2u);
  EXPECT_EQ(answers[0].status, 200);
  EXPECT_EQ(answers[1].status, 404);
}

TEST_F(HttpTest, EveryFailureIsAnsweredOnceAndLater) {
  const kesra::test::LoopbackPeer down(kesra::test::LoopbackPeer::State::Down);
  package.write("secret", "x");
  const std::string file = "file://" + package.path() + "/secret";
  // An error status, a port that nobody listens on, a file address, and a redirect to that file.
  // The file exists, so it is the kind of address that fails, not a missing file.
  for (const auto& address :
       {base + "/missing", "http://127.0.0.1:" + std::to_string(down.port()), file, base + "/go?to=" + file}) {
    answers.clear();
    http::get(address, collect());
    EXPECT_TRUE(answers.empty());
    settle();
    ASSERT_EQ(answers.size(), 1u) << address;
    EXPECT_FALSE(answers[0].ok()) << address;
  }
}

TEST_F(HttpTest, ARequestKeepsItsOwnerUntilItIsAnsweredOrCancelled) {
  int answered = 0;
  // Nothing but the request holds this new owner, so the count reaches 1 only if the request keeps
  // it alive; the census then shows that it was let go.
  http::get(base + "/big file", {make<Object>(), [&] { ++answered; }});
  http::RequestId id{};
  // The progress callback reads id through a reference when it runs, later than get() returns, and
  // so finds the assigned value. A cancelled request gives no answer.
  id = http::get(base + "/big file", collect(), {this, [&] { http::cancel(id); }});
  settle();
  EXPECT_EQ(answered, 1);
  EXPECT_TRUE(answers.empty());
  EXPECT_FALSE(census().contains("rt::Object"));
}

}  // namespace
}  // namespace rt
