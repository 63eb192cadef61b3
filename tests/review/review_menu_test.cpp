// The review from the main window: its game-menu entry and shortcut open it
// beside the game on the game in progress, the game goes on meanwhile, the
// language switch re-captions it, and it leaves the record alone.

#include "shell/main_window_fixture.h"

#include "review/history_window.h"
#include "review/review_window.h"
#include "windows/review_texts.h"

#include <QAction>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace tamblor {
namespace {

using test::MainWindowTest;
using test::wait_until;

using ReviewFromTheMenu = MainWindowTest;

TEST_F(ReviewFromTheMenu, OpensBesideTheGameOnTheGameInProgress) {
    die.queue_throw(5, 8, 6);
    window->cmd_Wuerfeln()->click();
    ASSERT_TRUE(wait_for_move());
    window->press_Bild(cell_centre(5), cell_centre(5));
    ASSERT_TRUE(wait_for_move());
    ASSERT_EQ(window->game().game_record().moves.size(), 2u);

    window->mnu_review()->trigger();
    ReviewWindow* review = window->review_if_created();
    ASSERT_NE(review, nullptr);
    EXPECT_TRUE(review->isVisible());
    EXPECT_EQ(review->windowModality(), Qt::NonModal) << "the game goes on meanwhile";
    EXPECT_EQ(review->game_shown().moves, window->game().game_record().moves);
    EXPECT_EQ(review->steps(), 3u);

    // The game goes on while the review is open; asked again, the review
    // shows the game as it stands.
    window->press_Bild(cell_centre(4), cell_centre(5));
    ASSERT_TRUE(wait_for_move());
    EXPECT_EQ(window->game().game_record().moves.size(), 3u);
    window->activateWindow();
    QTest::keyClick(window.get(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(window->review_if_created(), review) << "one review window";
    EXPECT_EQ(review->steps(), 4u);
    ASSERT_TRUE(wait_until([review] { return review->analysis_done(); }, 60000));

    // Esc closes it like every secondary window.
    QPointer<ReviewWindow> guarded(review);
    QTest::keyClick(review->move_list(), Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull());
}

TEST_F(ReviewFromTheMenu, TheLanguageSwitchRecaptionsTheOpenReview) {
    window->mnu_review()->trigger();
    ReviewWindow* review = window->review_if_created();
    ASSERT_NE(review, nullptr);
    EXPECT_EQ(review->windowTitle(), review_text(ReviewText::Title, true));
    window->switch_language();
    ASSERT_TRUE(wait_for_move());
    EXPECT_EQ(review->windowTitle(), review_text(ReviewText::Title, false));
    EXPECT_EQ(review->try_again_button()->text(), review_text(ReviewText::Try_Again, false));
    EXPECT_EQ(window->mnu_review()->text(), QStringLiteral("re&view"));
    window->switch_language();
    ASSERT_TRUE(wait_for_move());
    EXPECT_EQ(review->windowTitle(), review_text(ReviewText::Title, true));
    EXPECT_EQ(window->mnu_review()->text(), QStringLiteral("Rückb&lick"));
}

// The history opens from the review's button on the games log the program
// keeps, one window however often it is asked for, in the game's language
// and following its switch.
TEST_F(ReviewFromTheMenu, TheReviewsHistoryButtonOpensTheHistoryInTheGamesLanguage) {
    window->mnu_review()->trigger();
    ReviewWindow* review = window->review_if_created();
    ASSERT_NE(review, nullptr);
    ASSERT_FALSE(review->history_button()->isHidden()) << "the program gives the button its opener";
    EXPECT_EQ(window->history_if_created(), nullptr) << "made only when asked for";

    review->history_button()->click();
    HistoryWindow* history = window->history_if_created();
    ASSERT_NE(history, nullptr);
    EXPECT_TRUE(history->isVisible());
    EXPECT_TRUE(history->german());
    review->history_button()->click();
    EXPECT_EQ(window->history_if_created(), history) << "one history window";

    window->switch_language();
    ASSERT_TRUE(wait_for_move());
    EXPECT_FALSE(history->german());
    QPointer<HistoryWindow> guarded(history);
    QTest::keyClick(history, Qt::Key_Escape);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guarded.isNull() || !guarded->isVisible());
}

} // namespace
} // namespace tamblor
