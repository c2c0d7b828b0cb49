uniform sampler2D atlas;

in vec2 atlasPoint;
in vec4 color;
out vec4 pixel;

void main() { pixel = color * texture(atlas, atlasPoint).a; }
