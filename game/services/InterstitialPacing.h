#pragma once

namespace Vantor::GameUtils {

// When an interstitial may come. A new player meets none before the first levels are behind
// them, a player stuck on a level is not punished for it, and adverts are spread over the
// time spent playing rather than the time spent on menus:
// - none until the level `Rules::afterLevel` has been won (reaching a later level counts);
// - none right after a second loss in a row on the same level (until a level ends otherwise);
// - only once `interval` seconds in levels have passed since the last advert closed, or since
//   launch. Menus, adverts and time out of focus do not count.
class InterstitialPacing {
 public:
  struct Rules {
    float interval = 0;
    int afterLevel = 0;
  };

  void LevelStarted(int level);
  void LevelFinished(bool won);
  // Real seconds that passed; they count only inside a level.
  void AddTime(float realSeconds);
  void AdvertClosed() { playSinceAdvert_ = 0; }

  bool Allows(const Rules& rules) const;

 private:
  int level_ = 0;
  int highestWon_ = 0;
  int lostLevel_ = 0;  // the level of the last loss while no other end followed it
  bool repeatedLoss_ = false;
  bool inLevel_ = false;
  double playSinceAdvert_ = 0;
};

}  // namespace Vantor::GameUtils
