# How the libraries see each other's headers.
#
# Includes read "engine/physics/Collider.h", "core/vitals/Vitals.h" and so on,
# but the repository root is never an include directory: if it were, any file
# could include any other and the library graph would hold only by care.
# Instead each library gets an include directory of its own under
# build/include/, holding nothing but a link to its own source folder, and a
# library sees a header only if it links the library that owns it. An include
# that goes up the graph fails to compile ("No such file or directory").

set(KESTREL_INCLUDE_ROOT "${CMAKE_BINARY_DIR}/include")

# kestrel_include_dir(<out> <name> <folder>...): makes build/include/<name>/
# hold a link to each source <folder> (paths relative to the repository root,
# such as "core" or "engine/physics") and returns that directory in <out>. A
# folder that does not exist yet gets its link anyway, which starts working
# the moment the folder is created.
function(kestrel_include_dir out name)
  set(dir "${KESTREL_INCLUDE_ROOT}/${name}")
  file(REMOVE_RECURSE "${dir}")
  foreach(folder IN LISTS ARGN)
    get_filename_component(parent "${dir}/${folder}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${dir}/${folder}" SYMBOLIC)
  endforeach()
  if(NOT EXISTS "${dir}")
    file(MAKE_DIRECTORY "${dir}")
  endif()
  set(${out} "${dir}" PARENT_SCOPE)
endfunction()

# kestrel_static_library(<target> FOLDER <folder> [DEPENDS <target>...]):
# a static library of every .cpp under <folder>, whose headers its users
# include as "<folder>/...". An empty or missing folder still yields a working
# library (a placeholder source), so a folder that another change is about to
# create already has its place in the graph.
function(kestrel_static_library target)
  cmake_parse_arguments(arg "" "FOLDER" "DEPENDS" ${ARGN})
  kestrel_sources(sources ${arg_FOLDER})
  if(NOT sources)
    string(MAKE_C_IDENTIFIER "${target}" id)
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/${target}_placeholder.cpp")
    file(CONFIGURE OUTPUT "${placeholder}"
         CONTENT "namespace kestrel::detail { int ${id}_placeholder() { return 0; } }\n")
    set(sources "${placeholder}")
  endif()
  add_library(${target} STATIC ${sources})
  kestrel_include_dir(include ${target} ${arg_FOLDER})
  target_include_directories(${target} PUBLIC "${include}")
  target_link_libraries(${target} PUBLIC kestrel_warnings ${arg_DEPENDS})
endfunction()
