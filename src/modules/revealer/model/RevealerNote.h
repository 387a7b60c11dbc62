#pragma once

/// The names that the deep-sea hunt answers and sends.
namespace kesra::revealer::RevealerNote {

inline constexpr char SHOW_TYPE[] = "revealer";
inline constexpr char LAYOUT[] = "com.quorin.swc.Exploration";
inline constexpr char IMAGE_PATH[] = "exploration";
/// The quantity dialog's answer for a batch of draws.
inline constexpr char BATCH[] = "BatchRevealer";
inline constexpr char HEAD_LOADED[] = "revealerFirstOne_load_back";
inline constexpr char ITEM_LOADED[] = "load_revealerItems_back";
inline constexpr char BROADCAST[] = "BroadCastNoteShow";

}  // namespace kesra::revealer::RevealerNote
