# The platform libraries, all from Debian's packages (see kestrel.sh deps).
find_package(Threads REQUIRED)
# CMake's own module: Bullet's CONFIG package fails to link on Debian.
find_package(Bullet REQUIRED MODULE)
find_package(SDL2 REQUIRED)
find_package(OpenGL REQUIRED)
find_package(OpenSSL 3 REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
# libcurl (OpenSSL flavour) for the remote configuration's downloads.
find_package(CURL REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)

# Recast/Detour ship no CMake package.
find_path(RECAST_INCLUDE_DIR Recast.h PATH_SUFFIXES recastnavigation REQUIRED)
find_library(RECAST_LIBRARY Recast REQUIRED)
find_library(DETOUR_LIBRARY Detour REQUIRED)
find_library(DETOUR_CROWD_LIBRARY DetourCrowd REQUIRED)
add_library(kestrel_recast INTERFACE)
target_include_directories(kestrel_recast SYSTEM INTERFACE ${RECAST_INCLUDE_DIR})
target_link_libraries(kestrel_recast INTERFACE ${DETOUR_CROWD_LIBRARY} ${DETOUR_LIBRARY} ${RECAST_LIBRARY})

add_library(kestrel_bullet INTERFACE)
target_include_directories(kestrel_bullet SYSTEM INTERFACE ${BULLET_INCLUDE_DIRS})
target_link_libraries(kestrel_bullet INTERFACE ${BULLET_LIBRARIES})

find_library(SDL2_MIXER_LIBRARY SDL2_mixer REQUIRED)
find_library(SDL2_TTF_LIBRARY SDL2_ttf REQUIRED)
find_path(STB_INCLUDE_DIR stb_image_write.h PATH_SUFFIXES stb REQUIRED)
find_library(STB_LIBRARY stb)
