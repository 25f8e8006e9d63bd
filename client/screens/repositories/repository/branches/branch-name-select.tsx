import {
  Label,
  Select,
  SelectContent,
  SelectItem,
  SelectTrigger,
  SelectValue,
} from '../../../../kit';

/** A select of the repository's branch names, the default one marked. */
export function BranchNameSelect({
  id,
  label,
  value,
  names,
  defaultBranch,
  onChange,
}: {
  id: string;
  label: string;
  value: string;
  names: readonly string[];
  defaultBranch: string;
  onChange: (name: string) => void;
}) {
  return (
    <div className="flex min-w-0 flex-1 flex-col gap-1.5">
      <Label htmlFor={id}>{label}</Label>
      <Select value={value || undefined} onValueChange={onChange}>
        <SelectTrigger id={id} className="font-mono">
          <SelectValue placeholder="Pick a branch" />
        </SelectTrigger>
        <SelectContent>
          {names.map((name) => (
            <SelectItem key={name} value={name} className="font-mono">
              {name === defaultBranch ? `${name} (default)` : name}
            </SelectItem>
          ))}
        </SelectContent>
      </Select>
    </div>
  );
}
