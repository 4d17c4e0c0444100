#pragma once

#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/menus/AMenu.h"

namespace game {

// The skin showroom: a strip of hair styles and one of jerseys, browsed with arrows. Item 0
// of a row is free; any other is unlocked for good through a rewarded advert. Browsing onto
// an unlocked item dresses the player at once.
class UISkin : public AMenu {
  ENGINE_COMPONENT(UISkin, AMenu);

 public:
  static constexpr int kHairStyles = 9;
  static constexpr int kJerseys = 4;
  // The width of one card on a strip, in reference units.
  static constexpr float kCardWidth = 300;
  static constexpr float kSlideSeconds = 0.5f;

  engine::Ref<engine::Button> bBack;
  engine::Ref<engine::GameObject> SceneSkin;
  engine::Ref<engine::RectTransform> LineHair;
  engine::Ref<engine::RectTransform> LineJersey;
  engine::Ref<engine::Button> btLeftHair;
  engine::Ref<engine::Button> btRightHair;
  engine::Ref<engine::Button> btLeftJersey;
  engine::Ref<engine::Button> btRightJersey;
  engine::Ref<engine::Button> btClaimHair;
  engine::Ref<engine::Button> btClaimJersey;
  engine::Ref<engine::Image> LockHair;
  engine::Ref<engine::Image> LockJersey;
  // The preview cards on the strips, one per item, in the player's order.
  std::vector<engine::Ref<engine::GameObject>> HairStyle;
  std::vector<engine::Ref<engine::GameObject>> JerseyStyle;

  static void Reflect(engine::TypeBuilder<UISkin>& t);

  void Start() override;
  void Display() override;
  void Hide() override;
  // Turns both rows to the items worn when the game was last left and dresses the player.
  void WearStored();

  // The item shown in each row, and the one the player wears.
  int hairShown() const { return hair; }
  int jerseyShown() const { return jersey; }
  int hairWorn() const { return hairOnPlayer; }
  int jerseyWorn() const { return jerseyOnPlayer; }

 private:
  // The fields of one row, so that both rows share one browsing code.
  struct Row {
    int& shown;
    int& worn;
    int count;
    engine::Ref<engine::Button>& left;
    engine::Ref<engine::Button>& right;
    engine::Ref<engine::Button>& claim;
    engine::Ref<engine::Image>& lock;
    std::vector<engine::Ref<engine::GameObject>>& previews;
    engine::Ref<engine::RectTransform>& line;
  };
  Row RowOf(bool isHair);

  void Browse(bool isHair, int add);
  void Claim(bool isHair);
  void ChangeElement(int add, int value, engine::Button* bt1, engine::Button* bt2,
                     std::vector<engine::Ref<engine::GameObject>>& Tb,
                     engine::RectTransform* RtLine);
  void IsUnlock(bool isHair);
  void WearStored(bool isHair);
  static void RememberWorn(bool isHair, int index);
  // The stored worn item of a row, or 0 when the store names one out of range or locked.
  int StoredWorn(bool isHair) const;
  static void BtInteractable(engine::Button* bt1, engine::Button* bt2, bool isActive);
  bool Unlocked(bool isHair, int index) const;

  int hair = 0;
  int jersey = 0;
  int hairOnPlayer = 0;
  int jerseyOnPlayer = 0;
};

}  // namespace game
