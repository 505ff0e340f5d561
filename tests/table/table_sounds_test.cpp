// Which clip each event of a hand plays, read from the trace's sound lines.
#include <algorithm>

#include "play_fixture.h"

namespace ft::test {
namespace {

// The player deals; a run and fifteen, a pair, three of a kind, last-card points.
const PlayDeal DEAL{GamePlayScript::YOU, "6H 5H 2C QS", "4C 5D 5S KH", "7C 8D 9H 10S", "3D"};
const std::vector<Lay> MOVES{{15.1, "6H"}, {17.6, "5H"}, {20.1, "2C"}, {23.35, "QS"}};

class TableSounds : public PlayTable {
 protected:
  // The clips started in the same moment as the event line (given with its time), or none
  // when the trace has no such line.
  static std::optional<std::vector<std::string>> soundsWith(const std::string& event) {
    const auto& lines = trace().lines();
    const auto it = std::find(lines.begin(), lines.end(), event);
    if (it == lines.end()) return std::nullopt;
    const std::string time = event.substr(0, event.find(' ') + 1);
    auto first = it;
    while (first != lines.begin() && (first - 1)->rfind(time, 0) == 0) --first;
    std::vector<std::string> clips;
    for (auto l = first; l != lines.end() && l->rfind(time, 0) == 0; ++l) {
      const std::string prefix = time + "sound ";
      if (l->rfind(prefix, 0) == 0) clips.push_back(l->substr(prefix.size()));
    }
    return clips;
  }
};

TEST_F(TableSounds, EachEventPlaysItsClip) {
  dealThePlay(DEAL);
  play(MOVES);
  pressHandScoreOk(29.5);
  at(32.0);
  h().back();
  at(33.0);
  h().tap(*dialogButton(table().mQuitDialog, "NoButton"));
  at(34.0);

  struct Case {
    const char* what;
    const char* event;
    std::vector<std::string> clips;
  };
  const std::vector<Case> cases = {
      {"a card of the cut's fan", "0.25 seq dealToCutRoutine start", {"card-deal", "card-draw"}},
      {"the player's pick", "1.00 cut YOU AC", {"card-draw"}},
      {"the AI's pick", "1.45 cut AI KS", {"card-draw"}},
      {"the crib dialog slides in", "1.95 dialog CribDialog show You picked the lowest card.\\n You get the first crib",
       {"card-swoosh"}},
      {"the crib dialog's OK", "3.00 dialog CribDialog hide", {"button-tap"}},
      {"the cut gathered into the deck", "3.41 seq reshuffle start", {"card-deal"}},
      {"a card dealt to each side", "4.91 deal YOU JD", {"card-deal", "card-deal"}},
      {"a card tapped into the crib", "10.00 tap Card", {"card-draw"}},
      {"the confirm button", "11.00 tap ConfirmButton", {"button-tap"}},
      {"the AI's discard", "11.40 seq moveAICardsToCrib start", {"card-draw"}},
      {"the starter", "13.50 deal starter 3D", {"card-deal"}},
      {"a card laid", "14.00 lay AI 4C count 4", {"card-draw"}},
      {"a score of the play", "17.00 score AI 3 RUN total 3", {"point-score"}},
      {"a last-card point", "21.00 score YOU 1 last card total 3", {"point-score"}},
      {"the laid cards back in the hands", "24.75 show AI hand 4C 5D 5S KH starter 3D", {"card-draw"}},
      // The popup's chime and the count's own, at once: the second restarts the first.
      {"a score of the show", "25.55 score AI 2 15 for total 13", {"point-score", "point-score"}},
      {"the hand score dialog slides in", "28.55 dialog HandScoreDialog show AI's Hand Score 12", {"card-swoosh"}},
      {"its OK", "29.50 dialog HandScoreDialog hide", {"button-tap"}},
      {"the counted hand dealt back to the deck", "30.10 seq dealBackToDeck start", {"card-draw"}},
      {"the quit dialog slides in", "32.00 dialog QuitDialog show", {"card-swoosh"}},
      {"its No", "33.00 dialog QuitDialog hide", {"button-tap"}},
  };
  for (const Case& c : cases) {
    const std::optional<std::vector<std::string>> clips = soundsWith(c.event);
    ASSERT_TRUE(clips.has_value()) << c.what << ": no line " << c.event;
    EXPECT_EQ(*clips, c.clips) << c.what;
  }
}

}  // namespace
}  // namespace ft::test
