#pragma once

// OpenGL 3.3 core through the system's libGL (Mesa); the prototypes are linked, not looked up.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
