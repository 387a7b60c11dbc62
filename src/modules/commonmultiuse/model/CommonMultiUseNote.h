#pragma once

namespace kesra::commonmultiuse::CommonMultiUseNote {

inline constexpr char CREATE[] = "CommonMultiUseCreate";
inline constexpr char SHOW[] = "CommonMultiUseShow";  ///< Body: CommonMultiUseShowVo.
inline constexpr char HIDE[] = "CommonMultiUseHide";  ///< Body: CommonMultiUseShowVo of the owner.
inline constexpr char WIN[] = "CommonMultiUseWin";

}  // namespace kesra::commonmultiuse::CommonMultiUseNote
