/*
 * Looks up Key in the language table and puts the result on the first component found, trying
 * Text, then Image, then RawImage. For the two picture kinds the table's "FilePath" entry goes in
 * front of the looked-up name to form the resource path.
 */
#include "game/services/QLocalize.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "game/services/QLocalization.h"

namespace gorsan {

using namespace engine;

void QLocalize::LoadKey() {
  GameObject* go = gameObject();
  if (Text* text = go->GetComponent<Text>()) {
    text->text = QLocalization::Get(go, Key);
    return;
  }
  if (Image* image = go->GetComponent<Image>()) {
    filePath = QLocalization::Get(go, "FilePath");
    image->sprite = Resources::Load<Sprite>(filePath + QLocalization::Get(go, Key));
    return;
  }
  if (RawImage* raw = go->GetComponent<RawImage>()) {
    filePath = QLocalization::Get(go, "FilePath");
    TexturePtr tex = Resources::Load<Texture>(filePath + QLocalization::Get(go, Key));
    if (tex != raw->texture) raw->texture = tex;
  }
}

}  // namespace gorsan
