import { TriangleAlert } from 'lucide-react';

/** A problem with one group of fields, under the group. */
export function FieldMessage({ id, message }: { id: string; message: string | null }) {
  if (message === null) return null;
  return (
    <p id={id} role="alert" className="flex items-center gap-1.5 text-sm text-danger">
      <TriangleAlert aria-hidden className="size-3.5 shrink-0" />
      {message}
    </p>
  );
}
