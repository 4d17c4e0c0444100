/*
 * Names the designer fields of Text after those shared by graphics; the one called alignment sets
 * just the horizontal alignment.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Reflect(TypeBuilder<Text>& t) {
  ReflectGraphic(t);
  t.Field("text", &Text::text_)
      .Field("fontSize", &Text::fontSize_)
      .Field("alignment", &Text::horizontalAlignment_)
      .Field("verticalAlignment", &Text::verticalAlignment_)
      .Field("bold", &Text::bold_)
      .Field("shadowColor", &Text::shadowColor_);
}

}  // namespace engine
