type QueryScalar = string | number | boolean;

/** A flat map of query parameters; null, absent and empty values are left out. */
export type QueryParams = Readonly<
  Record<string, QueryScalar | readonly QueryScalar[] | null | undefined>
>;

/** "?name=value&…", form-encoded in the map's order, or "" when nothing is left to send. */
export function buildQueryString(query?: QueryParams): string {
  const params = new URLSearchParams();
  for (const [name, value] of Object.entries(query ?? {})) {
    if (value == null) continue;
    // Arrays become their elements joined by ","; an empty array is as empty as "".
    const text = Array.isArray(value) ? value.join(',') : String(value);
    if (text !== '') params.append(name, text);
  }
  const encoded = params.toString();
  return encoded === '' ? '' : `?${encoded}`;
}
