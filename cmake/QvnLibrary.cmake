# qvn_library(name folder): a static library of every .cpp in the folder.
function(qvn_library name)
  file(GLOB _src CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
endfunction()

# The game subsystems, lowest first. Each links the one below it and calls
# higher ones only through the hook tables the game fills.
set(QVN_GAME_LIBS qvn_engine qvn_render qvn_ui qvn_world qvn_rides qvn_trackdraw qvn_park qvn_people
    CACHE INTERNAL "")
