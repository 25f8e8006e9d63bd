import { z } from 'zod';

/** Any 8-4-4-4-12 hexadecimal id; version and variant bits are not checked. */
export const uuidSchema = z.guid();
export type Uuid = string;

/** ISO-8601 date-time with "Z" or an offset such as +02:00. */
export const timestampSchema = z.iso.datetime({ offset: true });
export type Timestamp = string;

/** Free-form configuration: any JSON value, recursively. */
export const jsonValueSchema = z.json();
export type JsonValue = z.output<typeof jsonValueSchema>;

export const integerSchema = z.int();
export const textSchema = z.string();
export const booleanSchema = z.boolean();

/** A record as received: every member required unless it has a default; frozen once validated. */
export function record<Shape extends z.ZodRawShape>(shape: Shape) {
  return z.object(shape).readonly();
}

export function list<Item extends z.ZodType>(item: Item) {
  return z.array(item).readonly();
}

export function oneOf<const V extends string>(words: readonly [V, ...V[]]) {
  return z.enum(words);
}
