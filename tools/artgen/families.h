// The sprite families the build makes, one command each, so they run in parallel and rebuild
// only when their inputs change. Each returns a process exit code and reports on stderr.
#pragma once

#include <string>

#include "art_context.h"

namespace artgen {

// Character layers, hair highlights, hand overlays and animation frames: "item/<name>" bundles.
// Only rows with index % parts == part are drawn, so the family can be split across commands.
int MakeItemLayers(const ArtContext& ctx, const std::string& data_dir, int part, int parts);
// Room elements ("item/<ID>"): backgrounds (also the loading backgrounds), decorations,
// bubbles, words and notes.
int MakeRoomElements(const ArtContext& ctx, const std::string& data_dir);
// Thumbnail atlases of every dress slot and room category, and the suit book pictures.
// Like the other split families, `part`/`parts` pick every parts-th atlas.
int MakeThumbnails(const ArtContext& ctx, const std::string& data_dir, int part = 0, int parts = 1);
// "common", "dresscommon" and "roomcommon": labels, icons, the UI kit, click effect, toast,
// evaluation and front-screen art, dialogue portraits.
int MakeInterface(const ArtContext& ctx, const std::string& data_dir, int part = 0, int parts = 1);
// "diary": the diary book, its cover and logos, arrows and the page-turn frames page_turn_0 ...
// page_turn_8 (the book runs them forwards from 0 and backwards from 8).
inline constexpr int kDiaryPageTurnFrames = 9;
int MakeDiaryArt(const std::string& data_dir);
// "choosescene" and "colorscene": level covers, map cards and every level's dialogue, dressing and
// judging scenes.
int MakeLevelArt(const ArtContext& ctx, const std::string& data_dir);
// "matrix_icon" (the app icon of every game of the studio's family, by identifier) and
// "contact" (network icons and the logos "CN" and "EN" of the contact window).
int MakePromoArt(const ArtContext& ctx, const std::string& data_dir);
// Review sheets: `out` gets every thumbnail in a labelled grid, slot by slot; `out` with "_" and a
// slot's picName before the extension that slot alone, and with "_outfits" the doll in each suit.
int MakeSheets(const ArtContext& ctx, const std::string& out);

// Thumbnails of one dress slot, named by item ID.
std::vector<pack::NamedImage> SlotThumbnails(const ArtContext& ctx, int slot);
// Room category atlases (named by the room menu's picName), part of MakeThumbnails.
int MakeRoomThumbnails(const ArtContext& ctx, const std::string& data_dir);
// The full picture of a room element (what the page shows), by its room table row.
platform::RgbaImage RoomElementPicture(const ArtContext& ctx, const nlohmann::json& row);
bool WriteAtlas(const std::string& data_dir, const std::string& atlas,
                const std::vector<pack::NamedImage>& sprites);

// Start and loading screen art, added to the "common" atlas.
void FrontScreens(const ArtContext& ctx, std::vector<pack::NamedImage>& out);
// Dialogue portraits (named by the character table's characterId) and emote marks (named by
// the dialogue lines' emoji values), added to the "common" atlas.
void StoryCast(const ArtContext& ctx, std::vector<pack::NamedImage>& out);
// Review sheet of the cast: every portrait with its face box, and the player's portrait with
// each emote mark where the dialogue box puts it.
int MakeCastSheet(const ArtContext& ctx, const std::string& out);

// Every sprite of the given bundle files in one labelled picture, for checking packed output.
int MakeContactSheet(const std::string& out, const std::vector<std::string>& bundles);

// Item IDs of a suit-book entry, in wearing order.
std::vector<int> SuitItems(const ArtContext& ctx, int book_id);
// The doll's face and body used under every preview outfit.
std::vector<int> BaseOutfit();

}  // namespace artgen
